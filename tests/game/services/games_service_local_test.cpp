/*
 * Exercises the games service that keeps scores and achievements in a file in a scratch folder.
 * Opening a service reads that file, a report updates it within the call, and the completion
 * callback arrives in a later frame, so tests step the world to see answers. Restarts are played
 * by destroying one service and opening another on the same folder. A fixed clock makes the names
 * of set-aside damaged files predictable.
 */
#include "game/services/games_service_local.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/desktop_services.h"
#include "engine/platform/fake_services.h"
#include "engine/platform/services.h"
#include "tests/support/scratch.h"
#include "tests/support/test_world.h"

namespace fs = std::filesystem;

namespace {

class LocalGamesServiceTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Logger::StartCapture();
        // The process id and test name keep parallel runs apart, and removing the folder first
        // clears what an aborted run may have left.
        folder =
            ScratchRoot() / ("ta_games_service_" + std::to_string(::getpid()) + "_" +
                             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        auto clock = std::make_unique<FakeClock>();
        // tm_year counts from 1900 and tm_mon from 0, so this is 9 March 2024, 08:07:06, which
        // appears in file names as 20240309-080706.
        clock->now.tm_year = 124;
        clock->now.tm_mon = 2;
        clock->now.tm_mday = 9;
        clock->now.tm_hour = 8;
        clock->now.tm_min = 7;
        clock->now.tm_sec = 6;
        Platform::Install(std::move(clock));
    }
    void TearDown() override {
        fs::remove_all(folder);
        Platform::Install(std::make_unique<SystemClock>());
        WorldTest::TearDown();
    }

    std::unique_ptr<LocalGamesService> Open(bool signInSucceeds = true) {
        return std::make_unique<LocalGamesService>(folder.string(), signInSucceeds);
    }
    /// Signs in and lets the answer arrive.
    static void SignedIn(LocalGamesService& service) {
        service.SignIn(nullptr);
        WorldTest::Step();
    }
    fs::path File() const { return folder / LocalGamesService::kFileName; }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // service opens the file.
    void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
    std::string ReadFile(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path folder;
};

TEST_F(LocalGamesServiceTest, CompletionsArriveInALaterFrameNeverInsideTheCall) {
    auto service = Open();
    std::vector<std::string> answers;
    service->SignIn([&](bool ok) { answers.push_back(ok ? "signed in" : "refused"); });
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(service->IsSignedIn());
    WorldTest::Step();
    EXPECT_EQ(answers, std::vector<std::string>{"signed in"});
    EXPECT_TRUE(service->IsSignedIn());

    // Asked from inside a frame (as a component's Update would): still not in the same frame.
    service->ReportScore("trophies", 5, [&](bool ok) {
        answers.push_back(ok ? "reported" : "failed");
        // A report made inside a completion is answered in the frame after, so two steps are
        // needed to reach "chained".
        service->ReportScore("trophies", 6, [&](bool) { answers.push_back("chained"); });
    });
    EXPECT_EQ(answers.size(), 1u);
    WorldTest::Step();
    EXPECT_EQ(answers.back(), "reported");
    WorldTest::Step();
    EXPECT_EQ(answers.back(), "chained");
}

TEST_F(LocalGamesServiceTest, SignInRefusedBySettingsLeavesReportsFailing) {
    auto service = Open(false);
    // Both start as true, so a completion that did not run would fail the test.
    bool signedIn = true, reported = true;
    service->SignIn([&](bool ok) { signedIn = ok; });
    WorldTest::Step();
    service->ReportScore("trophies", 5, [&](bool ok) { reported = ok; });
    WorldTest::Step();
    EXPECT_FALSE(signedIn);
    EXPECT_FALSE(reported);
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(LocalGamesServiceTest, KeepsTheBestScoreAcrossRestarts) {
    {
        auto service = Open();
        SignedIn(*service);
        service->ReportScore("trophies", 120, nullptr);
        // The lower score must not replace 120. Leaving the block destroys this service, so the
        // next one can know the scores only from the file.
        service->ReportScore("trophies", 80, nullptr);
        // This score exceeds 32 bits, so it shows that neither memory nor file narrows it.
        service->ReportScore("other", 3'000'000'000'000, nullptr);
    }
    auto service = Open();
    EXPECT_EQ(service->records().leaderboards.at("trophies").at("player"), 120);
    EXPECT_EQ(service->records().leaderboards.at("other").at("player"), 3'000'000'000'000);
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

TEST_F(LocalGamesServiceTest, DamagedFileIsMovedAsideAndTheServiceStartsEmpty) {
    // The cases are text that is not JSON, a score that is not a number, an array where an object
    // belongs, and a format number other than 1.
    const std::string damaged[] = {
        "{ not json",
        R"({"format":1,"leaderboards":{"trophies":{"player":"lots"}}})",
        R"({"format":1,"leaderboards":[]})",
        R"({"format":7,"leaderboards":{}})",
    };
    for (const std::string& text : damaged) {
        // The clock stands still, so without an empty folder the second case would find its
        // set-aside name taken and get a "-1" suffix.
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFile(text);
        auto service = Open();
        EXPECT_TRUE(service->records().leaderboards.empty()) << text;
        const fs::path aside = File().string() + ".damaged-20240309-080706";
        ASSERT_TRUE(fs::exists(aside)) << text;
        EXPECT_EQ(ReadFile(aside), text);
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_TRUE(Logger::CapturedContains("is damaged"));

        // A fresh file starts; the damaged copy is still there.
        SignedIn(*service);
        service->ReportScore("trophies", 9, nullptr);
        // No frame has passed since the report: the file is written inside the call, and the
        // completion alone waits.
        EXPECT_TRUE(fs::exists(File()));
        EXPECT_EQ(ReadFile(aside), text);
    }
}

TEST_F(LocalGamesServiceTest, SecondDamageInTheSameSecondKeepsBothCopies) {
    WriteFile("first damage");
    // The temporary service lives for this statement alone; its constructor has already moved the
    // damaged file aside, which frees the name for the next write.
    Open();
    WriteFile("second damage");
    Open();
    const std::string base = File().string() + ".damaged-20240309-080706";
    EXPECT_EQ(ReadFile(base), "first damage");
    EXPECT_EQ(ReadFile(base + "-1"), "second damage");
}

TEST_F(LocalGamesServiceTest, AchievementProgressIsKeptAndScreensLogWhatIsStored) {
    {
        auto service = Open();
        SignedIn(*service);
        service->ReportScore("trophies", 42, nullptr);
        service->ReportAchievementProgress("first_win", 100, nullptr);
    }
    auto service = Open();
    EXPECT_DOUBLE_EQ(service->records().achievements.at("first_win"), 100);
    // This service has not signed in: stored records can be shown without it.
    service->ShowLeaderboardUI();
    service->ShowAchievementsUI();
    EXPECT_TRUE(Logger::CapturedContains("1. player 42"));
    EXPECT_TRUE(Logger::CapturedContains("first_win 100"));
}

}  // namespace
