// What every preference store promises, run against the in-memory and the SQLite store alike.
#include "engine/store/pref_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/store/memory_pref_store.h"
#include "engine/store/sqlite_pref_store.h"
#include "tests/support/store_test_support.h"

namespace {
struct MemoryStoreMaker {
    std::unique_ptr<PrefStore> Make() { return std::make_unique<MemoryPrefStore>(); }
};

// The directory belongs to the maker, so the database files stay in place for as long as the maker
// lives.
struct SqliteStoreMaker {
    StoreTestDir dir;
    std::unique_ptr<PrefStore> Make() { return SqlitePrefStore::Open(dir.Path()); }
};

template <typename Maker>
class PrefStoreContractTest : public ::testing::Test {
  protected:
    // The store is a member and is already open when the capture starts, so messages from opening
    // it are not among the captured lines.
    void SetUp() override { Logger::StartCapture(); }
    void TearDown() override { Logger::StopCapture(); }

    // Must stay above the store: the store is made from it, and members are destroyed in reverse,
    // so the SQLite store closes before its directory goes.
    Maker maker;
    std::unique_ptr<PrefStore> store = maker.Make();
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
class StoreMakerNames {
  public:
    template <typename T>
    static std::string GetName(int) {
        // Every type but the memory maker is called Sqlite, so a third maker would need a branch
        // of its own here.
        return std::is_same_v<T, MemoryStoreMaker> ? "Memory" : "Sqlite";
    }
};
TYPED_TEST_SUITE(PrefStoreContractTest, StoreMakers, StoreMakerNames);

TYPED_TEST(PrefStoreContractTest, IntegersRoundTrip) {
    const struct {
        const char* key;
        int value;
    } cases[] = {{"zero", 0},      {"one", 1},       {"negative", -1},         {"coins", 5000},
                 {"min", INT_MIN}, {"max", INT_MAX}, {"minPlus", INT_MIN + 1}, {"big", 123456789}};
    // All values are written before any is read, so a write that disturbs another key is noticed.
    // The prefix this-> is needed because the fixture is a template whose members are not found
    // otherwise.
    for (const auto& c : cases) this->store->SetInt(c.key, c.value);
    for (const auto& c : cases) EXPECT_EQ(this->store->GetInt(c.key, 42), c.value) << c.key;
}

TYPED_TEST(PrefStoreContractTest, BooleansRoundTrip) {
    this->store->SetBool("on", true);
    this->store->SetBool("off", false);
    // Each default is the opposite of the stored value, so a lost value cannot pass for a stored
    // one.
    EXPECT_TRUE(this->store->GetBool("on", false));
    EXPECT_FALSE(this->store->GetBool("off", true));
}

TYPED_TEST(PrefStoreContractTest, MissingKeyGivesEachCallersDefault) {
    EXPECT_EQ(this->store->GetInt("I_coin", 5000), 5000);
    // The default belongs to the call: the 5000 given a moment ago was not stored, and HasKey
    // below confirms it.
    EXPECT_EQ(this->store->GetInt("I_coin", 0), 0);
    EXPECT_EQ(this->store->GetInt("str_turretLevel3", 1), 1);
    EXPECT_TRUE(this->store->GetBool("EffectOn", true));
    EXPECT_FALSE(this->store->GetBool("EffectOn", false));
    EXPECT_FALSE(this->store->HasKey("I_coin"));
    EXPECT_TRUE(Logger::Captured().empty()) << "an absent key is not worth a log line";
}

TYPED_TEST(PrefStoreContractTest, LaterWriteReplacesEarlierOne) {
    this->store->SetInt("i_day", 1);
    this->store->SetInt("i_day", 2);
    this->store->SetInt("i_day", 3);
    EXPECT_EQ(this->store->GetInt("i_day", 0), 3);
    this->store->SetBool("isRated", true);
    this->store->SetBool("isRated", false);
    EXPECT_FALSE(this->store->GetBool("isRated", true));
}

TYPED_TEST(PrefStoreContractTest, KeysAreIndependent) {
    // One key is the beginning of the other, so matching by prefix would mix them up.
    this->store->SetInt("i_typeOfTurretIhave1", 4);
    this->store->SetInt("i_typeOfTurretIhave12", 9);
    EXPECT_EQ(this->store->GetInt("i_typeOfTurretIhave1", 0), 4);
    EXPECT_EQ(this->store->GetInt("i_typeOfTurretIhave12", 0), 9);
    EXPECT_EQ(this->store->GetInt("i_typeOfTurretIhave2", -7), -7);
}

TYPED_TEST(PrefStoreContractTest, HasKeySeesBothTypes) {
    this->store->SetInt("i_coin", 3);
    // A stored false still counts as present; HasKey asks about the key and not the value.
    this->store->SetBool("isIntroOnce", false);
    EXPECT_TRUE(this->store->HasKey("i_coin"));
    EXPECT_TRUE(this->store->HasKey("isIntroOnce"));
    EXPECT_FALSE(this->store->HasKey("I_coin"));  // keys are case-sensitive
}

TYPED_TEST(PrefStoreContractTest, ReadingTheOtherTypeGivesTheDefault) {
    this->store->SetBool("BGMOn", true);
    this->store->SetInt("i_adCount", 11);
    // There is no conversion between types: true is not read as 1, nor is 11 read as true. The
    // lines after these show that a mismatched read leaves the stored value as it was.
    EXPECT_EQ(this->store->GetInt("BGMOn", -5), -5);
    EXPECT_FALSE(this->store->GetBool("i_adCount", false));
    EXPECT_TRUE(this->store->GetBool("BGMOn", false));
    EXPECT_EQ(this->store->GetInt("i_adCount", 0), 11);
}

TYPED_TEST(PrefStoreContractTest, WritingTheOtherTypeReplacesTheValue) {
    this->store->SetInt("flag", 1);
    this->store->SetBool("flag", true);
    EXPECT_TRUE(this->store->GetBool("flag", false));
    // A key holds one value of one type, so the earlier 1 is gone and the caller's 99 comes back.
    EXPECT_EQ(this->store->GetInt("flag", 99), 99);
}

TYPED_TEST(PrefStoreContractTest, DeleteAllErasesEveryKey) {
    this->store->SetInt("I_coin", 1234);
    this->store->SetInt("I_trophy", 55);
    this->store->SetBool("isTutorialFinished", true);
    this->store->DeleteAll();
    EXPECT_EQ(this->store->GetInt("I_coin", 5000), 5000);
    EXPECT_EQ(this->store->GetInt("I_trophy", 0), 0);
    EXPECT_FALSE(this->store->GetBool("isTutorialFinished", false));
    EXPECT_FALSE(this->store->HasKey("I_coin"));
    // The store must go on working after it was emptied.
    this->store->SetInt("I_coin", 7);
    EXPECT_EQ(this->store->GetInt("I_coin", 5000), 7);
}

TYPED_TEST(PrefStoreContractTest, OddKeysAreJustKeys) {
    // The length is given because the text would otherwise end at the zero byte and become the key
    // a, which is stored separately below.
    const std::string withNul("a\0b", 3);
    // The quote would end a string literal if the key were pasted into an SQL statement. Reading
    // all the keys back also shows that the table is still there.
    const char* injection = "x'); DROP TABLE prefs; --";
    this->store->SetInt("", 1);
    this->store->SetInt(withNul, 2);
    this->store->SetInt("a", 3);
    this->store->SetInt(injection, 4);
    this->store->SetInt("Umlaut \xC3\xBC", 5);
    this->store->SetInt(std::string(1000, 'k'), 6);
    EXPECT_EQ(this->store->GetInt("", 0), 1);
    EXPECT_EQ(this->store->GetInt(withNul, 0), 2);
    EXPECT_EQ(this->store->GetInt("a", 0), 3);
    EXPECT_EQ(this->store->GetInt(injection, 0), 4);
    EXPECT_EQ(this->store->GetInt("Umlaut \xC3\xBC", 0), 5);
    EXPECT_EQ(this->store->GetInt(std::string(1000, 'k'), 0), 6);
    // This is the part behind the zero byte in the earlier key, and it must not exist as a key by
    // itself.
    EXPECT_EQ(this->store->GetInt("b", -1), -1);
}

TEST(PrefStoreCurrentTest, DefaultsToAnEmptyMemoryStore) {
    // The current store is shared by the whole process, so the old one is held here and put back
    // at the end. With null installed, Current supplies a memory store.
    auto previous = PrefStore::Install(nullptr);
    PrefStore& current = PrefStore::Current();
    EXPECT_NE(dynamic_cast<MemoryPrefStore*>(&current), nullptr);
    EXPECT_EQ(current.GetInt("I_coin", 5000), 5000);
    PrefStore::Install(std::move(previous));
}

TEST(PrefStoreCurrentTest, InstallReplacesTheCurrentStoreAndHandsBackTheOldOne) {
    auto mine = std::make_unique<MemoryPrefStore>();
    mine->SetInt("I_trophy", 12);
    // Install takes over ownership, so the plain pointer is kept only to compare addresses.
    PrefStore* raw = mine.get();
    auto previous = PrefStore::Install(std::move(mine));
    EXPECT_EQ(&PrefStore::Current(), raw);
    EXPECT_EQ(PrefStore::Current().GetInt("I_trophy", 0), 12);
    auto back = PrefStore::Install(std::move(previous));
    EXPECT_EQ(back.get(), raw);
    // The returned store is still alive in back, so no other store can have its address and the
    // comparison is meaningful.
    EXPECT_NE(&PrefStore::Current(), raw);
}
}  // namespace
