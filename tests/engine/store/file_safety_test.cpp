// Files the game does not own are never written through, renamed or re-moded: links planted where the
// log or the store's key would be, and a log that would grow forever.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/core/log.h"
#include "engine/store/sqlite_pref_store.h"
#include "tests/support/store_test_support.h"

namespace {
// Compared as a whole after each attempt. Its seven bytes are also too few for a key, which takes
// exactly 32.
const std::vector<uint8_t> kVictim = {'k', 'e', 'e', 'p', ' ', 'm', 'e'};

TEST(FileSafety, LogFileThatIsALinkIsNotFollowed) {
    StoreTestDir dir;
    WriteWholeFile(dir.File("victim"), kVictim);
    // The link is in place before the log is opened, and its target exists, so writing through it
    // would show in the victim.
    ASSERT_EQ(symlink(dir.File("victim").c_str(), dir.File("game.log").c_str()), 0);
    Logger::OpenFile(dir.File("game.log"));
    Log("a line that must not land in the victim");
    Logger::CloseFile();
    EXPECT_EQ(ReadWholeFile(dir.File("victim")), kVictim);
}

TEST(FileSafety, LogFileIsCappedAndKeepsOneOldFile) {
    StoreTestDir dir;
    Logger::SetEcho(false);
    // A hundred lines of about forty bytes come to some 4000, so the limit of 1000 is reached
    // several times over.
    Logger::OpenFile(dir.File("game.log"), 1000);
    for (int i = 0; i < 100; ++i) Log("line {} of a long run, about forty bytes", i);
    Logger::CloseFile();
    Logger::SetEcho(true);
    const auto current = ReadWholeFile(dir.File("game.log"));
    const auto old = ReadWholeFile(dir.File("game.log.old"));
    EXPECT_LE(current.size(), 1000u);
    EXPECT_LE(old.size(), 1000u);
    // The old file is nearly full: the switch comes only when another line would no longer fit.
    EXPECT_GT(old.size(), 900u);
    const std::string last(current.begin(), current.end());
    EXPECT_NE(last.find("line 99 of"), std::string::npos);
    // Several switches still leave just two files, as each replaces the previous old one.
    EXPECT_EQ(dir.NamesStartingWith("game.log").size(), 2u);
}

TEST(FileSafety, SomethingInTheWayOfTheOldLogIsLeftAloneAndTheLogStillKeepsItsCap) {
    // A folder or a link where the previous part would go: rotation empties the log at its cap instead,
    // and says so in the fresh file; the thing in the way and whatever it leads to are untouched.
    for (const bool folder : {true, false}) {
        StoreTestDir dir;
        WriteWholeFile(dir.File("victim"), kVictim);
        if (folder) {
            ASSERT_EQ(mkdir(dir.File("game.log.old").c_str(), 0700), 0);
            WriteWholeFile(dir.File("game.log.old/inside"), kVictim);
        } else {
            ASSERT_EQ(symlink(dir.File("victim").c_str(), dir.File("game.log.old").c_str()), 0);
        }
        Logger::SetEcho(false);
        Logger::OpenFile(dir.File("game.log"), 1000);
        for (int i = 0; i < 100; ++i) Log("line {} of a long run, about forty bytes", i);
        Logger::CloseFile();
        Logger::SetEcho(true);
        const auto current = ReadWholeFile(dir.File("game.log"));
        const std::string text(current.begin(), current.end());
        EXPECT_LE(current.size(), 1000u) << (folder ? "folder" : "link");
        EXPECT_NE(text.find("game.log.old is not a plain file; the log was emptied at its cap of 1000 bytes"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("line 99 of"), std::string::npos);
        EXPECT_EQ(ReadWholeFile(dir.File("victim")), kVictim);
        if (folder) {
            EXPECT_EQ(ReadWholeFile(dir.File("game.log.old/inside")), kVictim);
        }
    }
}

TEST(FileSafety, AFifoInPlaceOfTheLogIsNeverWaitedOn) {
    StoreTestDir dir;
    ASSERT_EQ(mkfifo(dir.File("game.log").c_str(), 0600), 0);
    Logger::OpenFile(dir.File("game.log"));  // would block forever without a reader if it waited
    Log("a line for stderr only");
    Logger::CloseFile();
    struct stat info {};
    ASSERT_EQ(lstat(dir.File("game.log").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(FileSafety, ALinkAtTheKeyFileIsRefusedAndNothingChanges) {
    StoreTestDir dir;
    { SqlitePrefStore::Open(dir.Path())->SetInt("I_coin", 1); }
    // The key now lives elsewhere, readable by others, and store.key links to it.
    ASSERT_EQ(std::rename(dir.File("store.key").c_str(), dir.File("shared.key").c_str()), 0);
    ASSERT_EQ(chmod(dir.File("shared.key").c_str(), 0644), 0);
    ASSERT_EQ(symlink(dir.File("shared.key").c_str(), dir.File("store.key").c_str()), 0);
    Logger::StartCapture();
    {
        auto store = SqlitePrefStore::Open(dir.Path());
        EXPECT_FALSE(store->IsOpen());
        EXPECT_NE(store->Problem().find("store.key is a symbolic link"), std::string::npos)
            << store->Problem();
    }
    Logger::StopCapture();
    EXPECT_EQ(FileMode(dir.File("shared.key")), 0644);
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.").empty()) << "nothing is moved aside";
    // The key back in its place: every saved value is still there.
    ASSERT_EQ(std::rename(dir.File("shared.key").c_str(), dir.File("store.key").c_str()), 0);
    EXPECT_EQ(SqlitePrefStore::Open(dir.Path())->GetInt("I_coin", 0), 1);
}

TEST(FileSafety, ConfiguredKeyFileThatIsNotAKeyIsLeftAlone) {
    StoreTestDir dir;
    WriteWholeFile(dir.File("notes.txt"), kVictim);
    SqliteStoreOptions options;
    options.keyFile = dir.File("notes.txt");
    auto store = SqlitePrefStore::Open(dir.File("data"), options);
    EXPECT_FALSE(store->IsOpen());
    EXPECT_EQ(ReadWholeFile(dir.File("notes.txt")), kVictim);
    // A bad key file is not moved aside under a longer name either; opening the store just fails.
    EXPECT_TRUE(dir.NamesStartingWith("notes.txt.").empty());
}
}  // namespace
