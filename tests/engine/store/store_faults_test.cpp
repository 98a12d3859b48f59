// The store under passing faults: a call that fails while the store opens never moves a healthy database
// aside or shows defaults over real data, and a commit that fails during play is retried, never dropped.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/store/sqlite_pref_store.h"
#include "tests/support/fault_vfs.h"
#include "tests/support/store_test_support.h"

namespace {
const std::map<std::string, int> kSaved = {{"I_coin", 130000}, {"I_trophy", 75}, {"i_adCount", 12}};

class StoreFaultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FaultVfs::Reset();
        Logger::StartCapture();
    }
    void TearDown() override {
        FaultVfs::Reset();
        Logger::StopCapture();
    }
    std::unique_ptr<SqlitePrefStore> Open() {
        SqliteStoreOptions options;
        options.vfs = FaultVfs::kName;
        return SqlitePrefStore::Open(dir.Path(), options);
    }
    void SaveAll() {
        auto store = Open();
        ASSERT_TRUE(store->IsOpen());
        for (const auto& [key, value] : kSaved) store->SetInt(key, value);
        store->Commit();
        ASSERT_EQ(store->Health(), PrefStoreHealth::Ok);
    }
    void ExpectAllSaved() {
        auto store = Open();
        ASSERT_TRUE(store->IsOpen());
        for (const auto& [key, value] : kSaved) EXPECT_EQ(store->GetInt(key, -1), value) << key;
    }
    // Nothing was moved or copied aside: no prefs.db.<word>-<time> and no store.key.<word>-<time>.
    void ExpectNothingAside() {
        EXPECT_TRUE(dir.NamesStartingWith("prefs.db.").empty());
        EXPECT_TRUE(dir.NamesStartingWith("store.key.").empty());
    }
    StoreTestDir dir;
};

TEST_F(StoreFaultsTest, OneFailedCallAnywhereInTheOpenLeavesTheStoreAsItWas) {
    SaveAll();
    FaultVfs::Reset();
    { ASSERT_TRUE(Open()->IsOpen()); }
    const int calls = FaultVfs::Calls();
    ASSERT_GT(calls, 20);

    int unavailable = 0;
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("failed call " + std::to_string(n) + " of " + std::to_string(calls));
        FaultVfs::Reset();
        FaultVfs::FailCall(n);
        auto store = Open();
        FaultVfs::Reset();  // the fault has passed
        if (store->IsOpen()) {
            for (const auto& [key, value] : kSaved) EXPECT_EQ(store->GetInt(key, -1), value) << key;
        } else {
            ++unavailable;
            EXPECT_EQ(store->Health(), PrefStoreHealth::Unavailable);
            EXPECT_FALSE(store->Problem().empty());
            // The run goes on with defaults and writes nothing over the real data.
            EXPECT_EQ(store->GetInt("I_coin", 5000), 5000);
            store->SetInt("I_coin", 5000);
            store->Commit();
        }
        store.reset();
        ExpectNothingAside();
        ExpectAllSaved();
    }
    EXPECT_GT(unavailable, 0);
}

TEST_F(StoreFaultsTest, UnreadableKeyFileLeavesEverythingWhereItIs) {
    SaveAll();
    const auto key = ReadWholeFile(dir.File("store.key"));
    // A key file that cannot be read this time (here: a folder in its place; for users, a permission error).
    ASSERT_EQ(std::rename(dir.File("store.key").c_str(), dir.File("key.kept").c_str()), 0);
    ASSERT_EQ(mkdir(dir.File("store.key").c_str(), 0700), 0);
    {
        auto store = Open();
        EXPECT_FALSE(store->IsOpen());
        EXPECT_EQ(store->GetInt("I_coin", 5000), 5000);
    }
    ExpectNothingAside();
    ASSERT_EQ(rmdir(dir.File("store.key").c_str()), 0);
    ASSERT_EQ(std::rename(dir.File("key.kept").c_str(), dir.File("store.key").c_str()), 0);
    ExpectAllSaved();
    EXPECT_EQ(ReadWholeFile(dir.File("store.key")), key);
}

TEST_F(StoreFaultsTest, FailedCommitIsKeptAndRetriedWithTheNextChange) {
    auto store = Open();
    store->SetInt("I_coin", 50000);
    store->Commit();
    ASSERT_EQ(store->Health(), PrefStoreHealth::Ok);

    FaultVfs::FailFrom(1);  // the disk is full from here on
    store->SetInt("I_coin", 130000);
    store->Commit();
    EXPECT_EQ(store->Health(), PrefStoreHealth::Behind);
    EXPECT_EQ(store->GetInt("I_coin", 0), 130000);  // what the screen shows is what will be saved
    EXPECT_TRUE(Logger::CapturedContains("cannot save \"I_coin\""));
    store->SetInt("I_trophy", 5);
    store->Commit();
    EXPECT_TRUE(Logger::CapturedContains("cannot save \"I_coin\", \"I_trophy\""));

    FaultVfs::Reset();  // space again; the retry waits for the next change
    store->Commit();
    EXPECT_EQ(store->Health(), PrefStoreHealth::Behind);
    store->SetBool("EffectOn", false);
    store->Commit();
    EXPECT_EQ(store->Health(), PrefStoreHealth::Ok);
    EXPECT_TRUE(Logger::CapturedContains("saved again"));
    store.reset();

    auto again = Open();
    EXPECT_EQ(again->GetInt("I_coin", 0), 130000);
    EXPECT_EQ(again->GetInt("I_trophy", 0), 5);
    EXPECT_FALSE(again->GetBool("EffectOn", true));
}

TEST_F(StoreFaultsTest, ClosingAStoreThatIsBehindSavesWhatItKept) {
    auto store = Open();
    FaultVfs::FailFrom(1);
    store->SetInt("I_coin", 777);
    store->DeleteAll();
    store->SetInt("I_trophy", 3);
    store->Commit();
    ASSERT_EQ(store->Health(), PrefStoreHealth::Behind);
    FaultVfs::Reset();
    store.reset();
    auto again = Open();
    EXPECT_FALSE(again->HasKey("I_coin"));
    EXPECT_EQ(again->GetInt("I_trophy", 0), 3);
}
}  // namespace

namespace {
TEST_F(StoreFaultsTest, ReadThatFailsDuringPlayStopsUsingTheDiskInsteadOfSavingADefault) {
    SaveAll();
    auto store = Open();
    ASSERT_TRUE(store->IsOpen());
    FaultVfs::FailCall(1);  // one read fails
    EXPECT_EQ(store->GetInt("I_coin", 5000), 5000);
    EXPECT_EQ(store->Health(), PrefStoreHealth::Unavailable);
    FaultVfs::Reset();
    // The default the game now shows is never written over the real balance.
    store->SetInt("I_coin", 5000 + 100);
    store->Commit();
    store.reset();
    ExpectNothingAside();
    ExpectAllSaved();
}
}  // namespace
