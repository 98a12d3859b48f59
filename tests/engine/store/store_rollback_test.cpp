// Lost commits are never silent: a WAL whose last frames are damaged or cut short, a WAL or database from
// another install, an emptied database. Each is logged at the next start and its files are kept aside as
// they were found.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/store/sqlite_pref_store.h"
#include "tests/support/store_test_support.h"

namespace {
// Runs `work` on a store in a child process that then dies without closing it, so its WAL stays as a
// crash leaves it (a clean close would fold the WAL into the database).
void InChildThatDies(const std::string& dataDir, const std::function<void(SqlitePrefStore&)>& work) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Logger::SetEcho(false);
        auto store = SqlitePrefStore::Open(dataDir);
        work(*store);
        _exit(store->Health() == PrefStoreHealth::Ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Three commits: coins 1, 2, 3.
void ThreeCommits(SqlitePrefStore& store) {
    for (int coins = 1; coins <= 3; ++coins) {
        store.SetInt("I_coin", coins);
        store.Commit();
    }
}

class StoreRollbackTest : public ::testing::Test {
  protected:
    void SetUp() override { Logger::StartCapture(); }
    void TearDown() override { Logger::StopCapture(); }
    StoreTestDir dir;
};

TEST_F(StoreRollbackTest, DamagedOrShortWalIsReportedAndKept) {
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    const Case cases[] = {
        {"a flipped bit in the last frame", [](std::vector<uint8_t>& wal) { wal[wal.size() - 100] ^= 0x10; }},
        {"the last frame cut short", [](std::vector<uint8_t>& wal) { wal.resize(wal.size() - 1000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreTestDir caseDir;
        InChildThatDies(caseDir.Path(), ThreeCommits);
        const std::string walPath = caseDir.File("prefs.db-wal");
        auto wal = ReadWholeFile(walPath);
        ASSERT_GT(wal.size(), 4096u);
        c.spoil(wal);
        WriteWholeFile(walPath, wal);
        Logger::StartCapture();

        auto store = SqlitePrefStore::Open(caseDir.Path());
        ASSERT_TRUE(store->IsOpen());
        EXPECT_LT(store->GetInt("I_coin", 0), 3);  // SQLite dropped the spoilt commit
        EXPECT_TRUE(Logger::CapturedContains("commits were lost"));
        const auto kept = caseDir.NamesStartingWith("prefs.db.rolled-back-");
        ASSERT_EQ(kept.size(), 3u);  // database, WAL and record, as found
        const auto keptWal =
            std::find_if(kept.begin(), kept.end(), [](const std::string& n) { return n.ends_with("-wal"); });
        ASSERT_NE(keptWal, kept.end());
        EXPECT_EQ(ReadWholeFile(caseDir.File(*keptWal)), wal);
        store.reset();
        Logger::StartCapture();
        SqlitePrefStore::Open(caseDir.Path());
        EXPECT_FALSE(Logger::CapturedContains("were lost"));  // reported once, not at every start
    }
}

TEST_F(StoreRollbackTest, WalFromAnotherInstallIsNeverTakenSilently) {
    StoreTestDir other;
    InChildThatDies(dir.Path(), ThreeCommits);
    InChildThatDies(other.Path(), [](SqlitePrefStore& store) {
        for (int i = 0; i < 36; ++i) store.SetInt(std::to_string(i), i);
        store.Commit();
    });
    WriteWholeFile(dir.File("prefs.db-wal"), ReadWholeFile(other.File("prefs.db-wal")));
    auto store = SqlitePrefStore::Open(dir.Path());
    ASSERT_TRUE(store->IsOpen());
    const bool told = Logger::CapturedContains("another store") || Logger::CapturedContains("were lost") ||
                      Logger::CapturedContains("moved it aside");
    EXPECT_TRUE(told);
    EXPECT_FALSE(dir.NamesStartingWith("prefs.db.rolled-back-").empty() &&
                 dir.NamesStartingWith("prefs.db.damaged-").empty());
}

TEST_F(StoreRollbackTest, EmptiedOrTruncatedDatabaseIsReportedAndKept) {
    for (size_t size : {0u, 1u}) {
        SCOPED_TRACE(size == 0 ? "emptied" : "one byte left");
        StoreTestDir caseDir;
        {
            auto store = SqlitePrefStore::Open(caseDir.Path());
            store->SetInt("I_coin", 9);
        }
        auto db = ReadWholeFile(caseDir.File("prefs.db"));
        db.resize(size);
        WriteWholeFile(caseDir.File("prefs.db"), db);
        Logger::StartCapture();
        auto store = SqlitePrefStore::Open(caseDir.Path());
        ASSERT_TRUE(store->IsOpen());
        const bool told = Logger::CapturedContains("commits") || Logger::CapturedContains("moved it aside");
        EXPECT_TRUE(told);
        EXPECT_FALSE(caseDir.NamesStartingWith("prefs.db.rolled-back-").empty() &&
                     caseDir.NamesStartingWith("prefs.db.damaged-").empty());
    }
}

TEST_F(StoreRollbackTest, CleanStartsReportNothing) {
    InChildThatDies(dir.Path(), ThreeCommits);  // a crash after acknowledged commits
    for (int start = 0; start < 2; ++start) {
        auto store = SqlitePrefStore::Open(dir.Path());
        EXPECT_EQ(store->GetInt("I_coin", 0), 3 + start);
        store->SetInt("I_coin", 4 + start);
    }
    EXPECT_FALSE(Logger::CapturedContains("commits"));
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.rolled-back-").empty());
}
}  // namespace
