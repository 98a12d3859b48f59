// ta-save on real data folders: values set with it are what the game loads, and it never creates, moves
// or repairs a store, nor touches one a running game holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/app_runner.h"
#include "tests/support/store_test_support.h"

namespace {
AppRun TaSave(const std::string& args) {
    return RunExecutable(TA_BINARY_DIR "/ta-save", args);
}

// ta-save's stdout only (its stderr carries the store's log lines).
std::string Stdout(const std::string& args) {
    return RunExecutable(TA_BINARY_DIR "/ta-save", args + " 2>/dev/null").output;
}

TEST(TaSaveApp, SetValuesAreWhatTheGameLoadsAndDumpShowsThemAll) {
    StoreTestDir dir;
    ASSERT_EQ(RunGame("--headless --frames 3 --data-dir " + dir.Path()).exitCode, 0);
    EXPECT_EQ(TaSave(dir.Path() + " set I_coin 123456").exitCode, 0);
    EXPECT_EQ(TaSave(dir.Path() + " set I_trophy -7").exitCode, 0);
    EXPECT_EQ(TaSave(dir.Path() + " set isRated true").exitCode, 0);
    EXPECT_EQ(Stdout(dir.Path() + " get I_coin"), "123456\n");
    EXPECT_EQ(Stdout(dir.Path() + " get isRated"), "true\n");

    const auto dump = nlohmann::json::parse(Stdout(dir.Path() + " dump"));
    EXPECT_EQ(dump["I_coin"], 123456);
    EXPECT_EQ(dump["I_trophy"], -7);
    EXPECT_EQ(dump["isRated"], true);

    const AppRun game = RunGame("--headless --frames 3 --data-dir " + dir.Path());
    EXPECT_EQ(SummaryField(game.output, "coins"), 123456) << game.output;
}

TEST(TaSaveApp, MissingDamagedOrBusyStoresAreRefusedAndLeftAsTheyAre) {
    StoreTestDir dir;
    // No store yet: nothing is created.
    AppRun run = TaSave(dir.Path() + " dump");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db").empty());
    EXPECT_TRUE(dir.NamesStartingWith("store.key").empty());
    EXPECT_TRUE(dir.NamesStartingWith("turret-arena").empty()) << "not even a lock file is left behind";

    // A damaged database: said so, not moved aside.
    ASSERT_EQ(TaSave(dir.File("none") + " dump").exitCode, 1);
    ASSERT_EQ(RunGame("--headless --frames 3 --data-dir " + dir.Path()).exitCode, 0);
    ASSERT_EQ(TaSave(dir.Path() + " set I_coin 5").exitCode, 0);
    WriteWholeFile(dir.File("prefs.db"), std::vector<uint8_t>(4096, 0x5a));
    run = TaSave(dir.Path() + " get I_coin");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("cannot be used"), std::string::npos) << run.output;
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.damaged").empty());
    EXPECT_EQ(ReadWholeFile(dir.File("prefs.db")), std::vector<uint8_t>(4096, 0x5a));

    // A FIFO planted beside the store: refused at once, never waited on.
    ASSERT_EQ(std::rename(dir.File("prefs.db-seq").c_str(), dir.File("seq.kept").c_str()), 0);
    ASSERT_EQ(mkfifo(dir.File("prefs.db-seq").c_str(), 0600), 0);
    run = RunExecutable("timeout", "30 " TA_BINARY_DIR "/ta-save " + dir.Path() + " dump");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("prefs.db-seq is not a plain file"), std::string::npos) << run.output;
    ASSERT_EQ(unlink(dir.File("prefs.db-seq").c_str()), 0);
    ASSERT_EQ(std::rename(dir.File("seq.kept").c_str(), dir.File("prefs.db-seq").c_str()), 0);

    // A folder held by a running game.
    const int fd = open(dir.File("turret-arena.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    run = TaSave(dir.Path() + " dump");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("in use by a running game"), std::string::npos) << run.output;
    close(fd);
}

TEST(TaSaveApp, BadCommandsAndValuesAreUsageErrors) {
    StoreTestDir dir;
    ASSERT_EQ(RunGame("--headless --frames 3 --data-dir " + dir.Path()).exitCode, 0);
    const auto stored = ReadWholeFile(dir.File("prefs.db"));
    // Only the game's own keys, each with its own type: anything else the game would quarantine.
    for (const char* args :
         {"", "dump", "DIR frob", "DIR set I_coin", "DIR set I_coin 1.5", "DIR set I_coin 99999999999",
          "DIR set I_coin yes", "DIR set I_coin true", "DIR set isTutorialFinished 5", "DIR set '' 1",
          "DIR set no_such_key 1", "DIR set i_typeOfTurretIhave07 1", "DIR set i_typeOfTurretIhave 1"}) {
        SCOPED_TRACE(args);
        std::string line = args;
        if (auto at = line.find("DIR"); at != std::string::npos) line.replace(at, 3, dir.Path());
        EXPECT_EQ(TaSave(line).exitCode, 2);
    }
    EXPECT_EQ(ReadWholeFile(dir.File("prefs.db")), stored);
    const AppRun wrongType = TaSave(dir.Path() + " set I_coin true");
    EXPECT_NE(wrongType.output.find("\"I_coin\" takes a whole number, not true"), std::string::npos)
        << wrongType.output;
    EXPECT_EQ(TaSave(dir.Path() + " set i_typeOfTurretIhave12 3").exitCode, 0);
    EXPECT_EQ(TaSave(dir.Path() + " set reducedMotion true").exitCode, 0);
    // Asking for the usage is no error: it goes to stdout.
    const AppRun help = TaSave("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.output.rfind("usage: ta-save", 0), 0u) << help.output;
}
}  // namespace
