/*
 * Checks the battle HUD: the ranking rows, the opening of the results and the notice for a lost
 * connection. The fixture builds nine bare enemies and a HUD with ten rows, then the tests change
 * the live flags by hand and ask for a refresh, so no weapons or damage take part. The connection
 * test switches a fake network off and on while frames run.
 */
#include <gtest/gtest.h>

#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_status.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/battle/player_move_manager.h"
#include "tests/game/battle/battle_fixture.h"

namespace {
class HudTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The flag is static and outlives a test, so it is set again before the fake is installed.
        FakeNetwork::reachable = true;
        Platform::Install(std::make_unique<FakeNetwork>());
        // The roster is never activated: its own set-up stays out of these tests.
        GameObject* rosterObject = GameObject::Create("EnemyManager", nullptr, false);
        roster = rosterObject->AddComponent<EnemyManager>();
        EnemyManager::Instance = roster;
        for (int i = 0; i < kEnemies; ++i) {
            GameObject* enemy = GameObject::Create("Enemy", rosterObject);
            auto* status = enemy->AddComponent<EnemyStatus>();
            status->isLive = true;
            status->str_Name = "User" + std::to_string(100 + i);
            roster->go_enemy.push_back(enemy);
        }
        GameObject* hudObject = GameObject::Create("InGameUIMgr", nullptr, false);
        hud = hudObject->AddComponent<InGameUIMgr>();
        // One row more than there are enemies: the last index, kEnemies, is the player's row.
        for (int i = 0; i <= kEnemies; ++i) {
            hud->text_rank.push_back(GameObject::Create("Rank", hudObject)->AddComponent<Label>());
            hud->text_UserName.push_back(GameObject::Create("Name", hudObject)->AddComponent<Label>());
            hud->imgFlag.push_back(GameObject::Create("Flag", hudObject)->AddComponent<Image>());
        }
        hud->endingUIManager = GameObject::Create("Results", nullptr, false);
        hud->go_InternetFailed = GameObject::Create("Notice", nullptr, false);
        hudObject->SetActive(true);
        GameObject* shipObject = GameObject::Create("Player");
        ship = shipObject->AddComponent<PlayerMoveManager>();
        ship->isPlayerLive = true;
    }
    // Sets the flag and refreshes at once, so each death is ranked on its own and in the order of
    // the calls.
    void Kill(int i) {
        roster->go_enemy[i]->GetComponent<EnemyStatus>()->isLive = false;
        hud->RankingTextUpdate();
    }
    static constexpr int kEnemies = 9;
    EnemyManager* roster = nullptr;
    InGameUIMgr* hud = nullptr;
    PlayerMoveManager* ship = nullptr;
};

TEST_F(HudTest, LivingRowsShowTheShipsLeftAndDeadRowsTheirFinishingPlace) {
    hud->RankingTextUpdate();
    Kill(4);
    Kill(0);
    ship->isPlayerLive = false;  // greyed only at the next refresh
    EXPECT_EQ(hud->text_UserName[kEnemies]->fontStyle, FontStyle::Normal);
    Kill(7);
    // Ten ships take part, so the first to die is 10th, then 9th, then 8th. The living rows show
    // 10 - 3 = 7: only the dead enemies are subtracted, not the dead player.
    for (int i = 0; i < kEnemies; ++i) {
        const std::string expected = i == 4 ? "10" : i == 0 ? "9" : i == 7 ? "8" : "7";
        EXPECT_EQ(hud->text_rank[i]->text, expected) << i;
    }
    EXPECT_EQ(hud->text_UserName[4]->fontStyle, FontStyle::Strikethrough);
    EXPECT_FLOAT_EQ(hud->imgFlag[4]->color.a, 0.3f);
    EXPECT_EQ(hud->text_UserName[1]->text, "User101");
    EXPECT_EQ(hud->text_UserName[kEnemies]->text, "Player");
    EXPECT_EQ(hud->text_UserName[kEnemies]->fontStyle, FontStyle::Strikethrough);
    // This 8 dates from the refresh after the second death, the last one with the player alive.
    EXPECT_EQ(hud->text_rank[kEnemies]->text, "8") << "the player's row keeps what it showed";
    EXPECT_FALSE(hud->endingUIManager->activeSelf());
}

TEST_F(HudTest, LastEnemyDyingOpensTheResultsOnceEvenAfterThePlayersDeath) {
    BattleOutcome::isExitOnResults = false;
    ship->isPlayerLive = false;
    hud->EndingPopupOpen();  // the ship's death
    for (int i = 0; i < kEnemies; ++i) roster->go_enemy[i]->GetComponent<EnemyStatus>()->isLive = false;
    hud->RankingTextUpdate();
    EXPECT_TRUE(hud->endingUIManager->activeSelf());
    EXPECT_EQ(hud->resultsOpenCount(), 1);
    // Nine enemies lived when the ship died, which gives 9 + 1 = 10. The refresh with no enemy
    // left must not replace that rank by 1.
    EXPECT_EQ(BattleOutcome::i_rank, 10);
}

struct OutageCase {
    float lostSeconds;
    float noticeSeconds;
};

TEST_F(HudTest, ConnectionNoticeShowsAtMostFiveSecondsPerLoss) {
    // A loss of 2 s shows the notice throughout, and one of 10 s hides it after 5 s.
    for (const OutageCase c : {OutageCase{2, 2}, OutageCase{10, 5}}) {
        SCOPED_TRACE(c.lostSeconds);
        FakeNetwork::reachable = false;
        float shown = 0;
        const float dt = 1 / 60.f;
        for (float t = 0; t < c.lostSeconds; t += dt) {
            Step(1, dt);
            if (hud->go_InternetFailed->activeSelf()) shown += dt;
        }
        // The tolerance is three frames of 1/60 s.
        EXPECT_NEAR(shown, c.noticeSeconds, 0.05f);
        // Still false after the notice has timed out: hiding it does not mean the connection is
        // back.
        EXPECT_FALSE(hud->isInternetSuccess);
        FakeNetwork::reachable = true;
        // The return of the connection also readies the notice for the next case, which must again
        // get its full 5 s.
        Step(2);
        EXPECT_TRUE(hud->isInternetSuccess);
        EXPECT_FALSE(hud->go_InternetFailed->activeSelf());
    }
}
}  // namespace
