/*
 * Tests the manager that signs in to the games service, reports scores and opens the service's
 * screens. A fake service, shared between the test and the manager, queues requests until
 * AnswerAll, which lets a test look at the state before and after an answer. The usual path is to
 * create the manager, step one frame so that Start asks for the sign-in, then answer it. One
 * static instance is shared by all managers, so a second copy has to give way to the first.
 */
#include "game/services/social_platform_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/games_service_fake.h"
#include "tests/support/test_world.h"

namespace {

class SocialPlatformManagerTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Logger::StartCapture();
    }

    // Hands over whatever service the fixture holds at this moment, so a replacement service must
    // be set before the call. The id given here is the board that LeaderBoardReport sends to.
    SocialPlatformManager* Make(const char* name = "Social") {
        return GameObject::Create(name)->AddComponent<SocialPlatformManager>(service, "trophies");
    }

    /// A manager whose start-up sign-in has been answered with `success`.
    SocialPlatformManager* SignedInAtStart(bool success) {
        // Set before the manager exists, so the request and its answer both see the chosen
        // outcome.
        service->signInSucceeds = success;
        SocialPlatformManager* manager = Make();
        Step();  // Start asks for the sign-in
        service->AnswerAll();
        return manager;
    }

    std::shared_ptr<FakeGamesService> service = std::make_shared<FakeGamesService>();
};

TEST_F(SocialPlatformManagerTest, StartUpSignInSetsIsLogInFromItsAnswer) {
    for (bool success : {true, false}) {
        // Without the reset the manager of the first round would still hold the instance, and the
        // new one would destroy itself. The new service starts its request count from zero again.
        World::Reset();
        service = std::make_shared<FakeGamesService>();
        SocialPlatformManager* manager = SignedInAtStart(success);
        EXPECT_EQ(service->signInRequests, 1);
        EXPECT_EQ(manager->isLogIn, success);
    }
}

TEST_F(SocialPlatformManagerTest, AlreadySignedInCountsAsLoggedInWithoutAskingAgain) {
    service->signedIn = true;
    SocialPlatformManager* manager = Make();
    Step();
    EXPECT_EQ(service->signInRequests, 0);
    EXPECT_TRUE(manager->isLogIn);
}

TEST_F(SocialPlatformManagerTest, SecondCopyDestroysItselfAndTheFirstKeepsTheInstance) {
    SocialPlatformManager* first = Make("First");
    Make("Second");
    // Checked before any frame runs, so the newcomer must leave the instance alone as soon as it
    // is created.
    EXPECT_EQ(SocialPlatformManager::sInstance, first);
    Step();
    EXPECT_EQ(World::Find("Second"), nullptr);
    EXPECT_EQ(service->signInRequests, 1);  // only the surviving manager signs in
    Destroy(first->gameObject);
    Step();
    EXPECT_EQ(SocialPlatformManager::sInstance, nullptr);
}

TEST_F(SocialPlatformManagerTest, ReportScalesTheScoreAndLogsTheUnscaledOne) {
    SocialPlatformManager* manager = SignedInAtStart(true);
    // The second argument is a power of ten: 12 becomes 120 and 1.5 becomes 15. Without it, 37 is
    // sent as it is.
    manager->LeaderBoardReport(12, 1);
    manager->LeaderBoardReport(1.5f, 1);
    manager->LeaderBoardReport(37);
    ASSERT_EQ(service->scores.size(), 3u);
    EXPECT_EQ(service->scores[0].leaderboardId, "trophies");
    EXPECT_EQ(service->scores[0].score, 120);
    EXPECT_EQ(service->scores[1].score, 15);
    EXPECT_EQ(service->scores[2].score, 37);
    EXPECT_TRUE(Logger::CapturedContains("LeaderBoard Report Score: 12"));
    // 1.5 is sent as 15, so this text shows that the log takes the score before scaling.
    EXPECT_TRUE(Logger::CapturedContains("LeaderBoard Report Score: 1.5"));
}

TEST_F(SocialPlatformManagerTest, ScalingIsWideAndSaturates) {
    struct Case {
        int score, demical;
        int64_t expected;
    };
    // A negative power divides and drops the remainder: 129 with -1 is 12.9, which gives 12. With
    // a power of 30 the result is far outside 64 bits, so it stops at the limit on its own side
    // instead of wrapping.
    const Case cases[] = {
        {2'000'000'000, 2, 200'000'000'000},  // past 32 bits
        {-7, 3, -7000},
        {12, 0, 12},
        {129, -1, 12},
        {2'000'000'000, 30, INT64_MAX},
        {-2'000'000'000, 30, INT64_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SocialPlatformManager::ScaleScore(c.score, c.demical), c.expected)
            << c.score << "e" << c.demical;

    int64_t scaled = 0;
    // The float form returns whether a score could be made and writes it to the last argument.
    // -2.75 becomes -27.5, which rounding down would turn into -28.
    EXPECT_TRUE(SocialPlatformManager::ScaleScore(-2.75f, 1, scaled));
    EXPECT_EQ(scaled, -27);  // cut towards zero
    // Too large still counts as success with the limit as the score; only NaN, which has no
    // matching integer, is refused.
    EXPECT_TRUE(SocialPlatformManager::ScaleScore(3e30f, 0, scaled));
    EXPECT_EQ(scaled, INT64_MAX);
    EXPECT_FALSE(SocialPlatformManager::ScaleScore(std::nanf(""), 0, scaled));
}

TEST_F(SocialPlatformManagerTest, ReportAnswersAreLoggedOnlyWhenTheServiceAnswers) {
    SocialPlatformManager* manager = SignedInAtStart(true);
    manager->LeaderBoardReport(5);
    // This is the shared beginning of the success and failure lines, so neither may have been
    // logged yet.
    EXPECT_FALSE(Logger::CapturedContains("****GoogleplayService Leaderboard Report"));
    service->AnswerAll(true);
    EXPECT_TRUE(Logger::CapturedContains("****GoogleplayService Leaderboard Report Success****"));
    manager->LeaderBoardReport(6);
    service->AnswerAll(false);
    EXPECT_TRUE(Logger::CapturedContains("****GoogleplayService Leaderboard Report Failed****"));
}

TEST_F(SocialPlatformManagerTest, NotSignedInReportsNothing) {
    SocialPlatformManager* manager = SignedInAtStart(false);
    // Capture begins again after the start-up sign-in, so the empty log below speaks only for the
    // two reports.
    Logger::StartCapture();
    manager->ReportLeaderBoardScore("trophies", 10);
    manager->ReportAchievementProgress("first_win", 100);
    service->AnswerAll();
    EXPECT_TRUE(service->scores.empty());
    EXPECT_TRUE(service->progress.empty());
    EXPECT_TRUE(Logger::Captured().empty());
}

TEST_F(SocialPlatformManagerTest, ScreensOpenWhenSignedInElseAskForASignInThatOnlyLogs) {
    SocialPlatformManager* manager = SignedInAtStart(false);
    service->signInSucceeds = true;
    manager->ShowLeaderBoard();
    EXPECT_EQ(service->leaderboardScreens, 0);
    service->AnswerAll();
    EXPECT_TRUE(Logger::CapturedContains("**** Handle Authenticated SuccessTrue"));
    // The screens open further down while isLogIn is still false, so they follow the service's own
    // sign-in state and not this flag.
    EXPECT_FALSE(manager->isLogIn);             // keeps the start-up result
    EXPECT_EQ(service->leaderboardScreens, 0);  // nothing opens by itself

    manager->ShowLeaderBoard();
    manager->ShowAchievements();
    EXPECT_EQ(service->leaderboardScreens, 1);
    EXPECT_EQ(service->achievementScreens, 1);

    manager->HandleAuthenticated(false);
    EXPECT_TRUE(Logger::CapturedContains("**** Handle Authenticated FAILEDFalse"));
}

TEST_F(SocialPlatformManagerTest, AnAnswerAfterTheManagerIsGoneIsDropped) {
    SocialPlatformManager* manager = Make();
    Step();
    // The start-up request is still unanswered at this point, so its answer arrives after the
    // manager has been destroyed.
    Destroy(manager->gameObject);
    Step();
    service->AnswerAll();  // must not touch the destroyed manager
    EXPECT_EQ(SocialPlatformManager::sInstance, nullptr);
}

}  // namespace
