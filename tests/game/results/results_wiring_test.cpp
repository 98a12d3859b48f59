// The results screen in its place: opened by the HUD, driven by the pilot's taps, connected to the
// games-service manager, and ending unattended runs.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/app_quit.h"
#include "game/autopilot/autopilot.h"
#include "game/battle/battle_outcome.h"
#include "game/battle/battle_startup.h"
#include "game/services/games_service_fake.h"
#include "game/services/social_platform_manager.h"
#include "tests/game/results/results_fixture.h"

namespace {

class ResultsWiringTest : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        App::ResetQuit();
    }
    void TearDown() override {
        BattleOutcome::isExitOnResults = false;
        BattleOutcome::i_rank = -1;
        BattleStartup::isAutoplay = false;
        App::ResetQuit();
        ResultsTest::TearDown();
    }

    /// The HUD with the real results screen under it, as the battle scene builds them.
    void MakeHud(int stage, int alive) {
        MakeBattle(stage, alive);
        GameObject* root = ResultsScreen::Build();
        ui = root->GetComponent<EndingUIManager>();
        hud->endingUIManager = root;
        for (int i = 0; i <= 10; ++i)
            hud->text_rank.push_back(GameObject::Create("Rank")->AddComponent<Label>());
    }

    /// A games-service manager whose start-up sign-in has been answered with `success`.
    std::shared_ptr<FakeGamesService> SignInAtStartUp(bool success) {
        auto service = std::make_shared<FakeGamesService>();
        service->signInSucceeds = success;
        GameObject::Create("SocialPlatformManager")->AddComponent<SocialPlatformManager>(service, "trophies");
        ResultsGamesService::ConnectToSocialPlatform();
        Step();  // Start asks for the sign-in
        service->AnswerAll();
        return service;
    }
};

// The player dies first, then the last enemy falls: one results screen, one battle counted, one payment
// of trophies.
TEST_F(ResultsWiringTest, ResultsOpenOnceWhenThePlayerDiesAndTheLastEnemyFalls) {
    store().SetInt(SavedKeys::kTrophy, 10);
    MakeHud(3, 1);
    hud->EndingPopupOpen();  // the player's ship is destroyed while one enemy lives: rank 2
    ASSERT_TRUE(ui->gameObject->activeSelf());
    EXPECT_EQ(EndingUIManager::Instance, ui);
    EXPECT_EQ(ui->text_rankingValue->text, "2");
    Step(30);

    Kill(0);
    hud->RankingTextUpdate();  // the last enemy's death asks again
    Step(30);
    EXPECT_EQ(store().GetInt(SavedKeys::kAdCount, 0), 1);
    EXPECT_EQ(store().GetInt(SavedKeys::kTrophy, 0), 10 + 15);
    EXPECT_EQ(ui->text_rankingValue->text, "2");
}

TEST_F(ResultsWiringTest, SignedInAtStartUpReportsTheNewTotalBeforeTheOpeningAnimation) {
    std::shared_ptr<FakeGamesService> service = SignInAtStartUp(true);
    store().SetInt(SavedKeys::kTrophy, 7);
    MakeHud(5, 0);
    hud->EndingPopupOpen();
    // Nothing of the opening animation has run yet.
    EXPECT_EQ(ui->img_fade->color.a, 0);
    EXPECT_EQ(store().GetInt(SavedKeys::kTrophy, 0), 57);
    ASSERT_EQ(service->scores.size(), 1u);
    EXPECT_EQ(service->scores[0].leaderboardId, "trophies");
    EXPECT_EQ(service->scores[0].score, 57);
    EXPECT_TRUE(Logger::CapturedContains("LeaderBoard Report Score: 57"));
}

// A sign-in made later through the ranking button opens the service's screens but starts no reports.
TEST_F(ResultsWiringTest, NoSignInAtStartUpMeansNoReportEvenAfterALaterSignIn) {
    std::shared_ptr<FakeGamesService> service = SignInAtStartUp(false);
    service->signInSucceeds = true;
    SocialPlatformManager::sInstance->ShowLeaderBoard();
    service->AnswerAll();
    ASSERT_TRUE(service->signedIn);

    MakeHud(5, 0);
    hud->EndingPopupOpen();
    EXPECT_TRUE(service->scores.empty());
    EXPECT_FALSE(Logger::CapturedContains("LeaderBoard Report Score"));
    ui->GetBtnRanking();
    EXPECT_EQ(service->leaderboardScreens, 1);
}

TEST_F(ResultsWiringTest, ExitOnResultsWithoutThePilotQuitsWhenTheResultsOpen) {
    BattleOutcome::isExitOnResults = true;
    MakeHud(1, 3);
    hud->EndingPopupOpen();
    EXPECT_TRUE(App::QuitRequested());
    EXPECT_EQ(App::ExitCode(), 0);
}

// The pilot plays the screen with taps: both wheels are spun and collected, then the run quits.
TEST_F(ResultsWiringTest, ThePilotSpinsAndCollectsBothWheelsThenTheRunQuits) {
    BattleOutcome::isExitOnResults = true;
    BattleStartup::isAutoplay = true;
    store().SetInt(SavedKeys::kCoin, 1000);
    MakeHud(5, 0);
    auto* pilot = GameObject::Create("Autopilot")->AddComponent<Autopilot>();
    hud->EndingPopupOpen();
    EXPECT_FALSE(App::QuitRequested()) << "an unattended run waits for the wheels";

    ASSERT_TRUE(StepUntil([] { return App::QuitRequested(); }, 3000));
    EXPECT_EQ(pilot->resultsStep(), Autopilot::ResultsStep::Home) << "both wheels played; home is next";
    const int paid = store().GetInt(SavedKeys::kCoin, 0) - 1000;
    EXPECT_EQ(paid % 70000, 0) << paid;
    EXPECT_GE(paid / 70000, 1 + 4);
    EXPECT_LE(paid / 70000, 3 + 7);
    EXPECT_FALSE(ui->rt_btnAdsRulletStart->gameObject->GetComponent<Button>()->interactable);
}

}  // namespace
