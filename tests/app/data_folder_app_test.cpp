// The real game on its data folder: one game per folder, and a store it cannot open this run leaves
// every file as it was and lets the game play.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/store/sqlite_pref_store.h"
#include "tests/support/app_runner.h"
#include "tests/support/store_test_support.h"

namespace {
// True once some process holds the folder's lock.
bool LockIsHeld(const std::string& dataDir) {
    const int fd = open((dataDir + "/turret-arena.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!held) flock(fd, LOCK_UN);
    close(fd);
    return held;
}

// Waits until the first game's log has stopped growing for a while, so what it writes while starting
// up (on a loaded machine that can take seconds) is never taken for the second game's doing.
void WaitUntilLogSettles(const std::string& logPath) {
    using Clock = std::chrono::steady_clock;
    const auto giveUp = Clock::now() + std::chrono::seconds(30);
    size_t lastSize = ReadWholeFile(logPath).size();
    auto quietSince = Clock::now();
    while (Clock::now() < giveUp && Clock::now() - quietSince < std::chrono::milliseconds(1500)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const size_t size = ReadWholeFile(logPath).size();
        if (size != lastSize || size == 0) {
            lastSize = size;
            quietSince = Clock::now();
        }
    }
}

TEST(DataFolderApp, SecondGameOnTheSameFolderSaysSoAndWritesNothing) {
    StoreTestDir dir;
    {
        auto store = SqlitePrefStore::Open(dir.Path());
        store->SetInt("I_coin", 4321);
    }
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        // The gallery: after its start-up it writes nothing more to the log.
        execl(TA_BINARY_DIR "/turret-arena", "turret-arena", "--headless", "--frames", "1000000000000",
              "--scene", "Gallery", "--data-dir", dir.Path().c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto began = std::chrono::steady_clock::now();
    while (!LockIsHeld(dir.Path()) && std::chrono::steady_clock::now() - began < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(LockIsHeld(dir.Path()));
    WaitUntilLogSettles(dir.File("turret-arena.log"));
    const auto logBefore = ReadWholeFile(dir.File("turret-arena.log"));

    const AppRun second = RunGame("--headless --frames 30 --data-dir " + dir.Path());
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(second.exitCode, 3) << second.output;
    EXPECT_NE(second.output.find("Turret Arena is already running with this data folder"), std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("summary: refused exit=3"), std::string::npos) << second.output;
    // The second game wrote nothing: not even a log line.
    EXPECT_EQ(ReadWholeFile(dir.File("turret-arena.log")), logBefore);

    // Once the first is gone, the folder is free again and nothing was lost.
    const AppRun after = RunGame("--headless --frames 5 --data-dir " + dir.Path());
    EXPECT_EQ(after.exitCode, 0) << after.output;
    EXPECT_EQ(SummaryField(after.output, "coins"), 4321);
}

TEST(DataFolderApp, StoreThatCannotBeOpenedThisRunIsLeftAsItWas) {
    StoreTestDir dir;
    {
        auto store = SqlitePrefStore::Open(dir.Path());
        store->SetInt("I_coin", 130000);
    }
    // The key file cannot be read this run (a folder stands in its place; for players, a permission error).
    ASSERT_EQ(std::rename(dir.File("store.key").c_str(), dir.File("key.kept").c_str()), 0);
    ASSERT_EQ(mkdir(dir.File("store.key").c_str(), 0700), 0);
    const auto db = ReadWholeFile(dir.File("prefs.db"));

    // No player to ask whether to play without saving: a headless run is not played at all.
    const AppRun run = RunGame("--headless --frames 30 --data-dir " + dir.Path());
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(run.output.find("trying again (5 of 5)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("a run that could not be kept is not played"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("summary: refused exit=4"), std::string::npos) << run.output;
    EXPECT_EQ(ReadWholeFile(dir.File("prefs.db")), db);
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.").empty());

    ASSERT_EQ(rmdir(dir.File("store.key").c_str()), 0);
    ASSERT_EQ(std::rename(dir.File("key.kept").c_str(), dir.File("store.key").c_str()), 0);
    const AppRun next = RunGame("--headless --frames 5 --data-dir " + dir.Path());
    EXPECT_EQ(SummaryField(next.output, "coins"), 130000) << next.output;
}
}  // namespace
