// The banner that tells the player the store is in trouble: for the whole run when the store is
// unavailable, and for as long as saves are waiting when it fell behind.
#include "game/services/store_notice.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/services.h"
#include "engine/store/memory_pref_store.h"
#include "engine/store/pref_store.h"
#include "engine/ui/label.h"
#include "tests/support/test_world.h"

namespace {
class HealthStore final : public PrefStore {
  public:
    PrefStoreHealth health = PrefStoreHealth::Ok;
    int GetInt(std::string_view key, int defaultValue) override { return memory.GetInt(key, defaultValue); }
    void SetInt(std::string_view key, int value) override { memory.SetInt(key, value); }
    bool GetBool(std::string_view key, bool defaultValue) override {
        return memory.GetBool(key, defaultValue);
    }
    void SetBool(std::string_view key, bool value) override { memory.SetBool(key, value); }
    bool HasKey(std::string_view key) override { return memory.HasKey(key); }
    void DeleteAll() override { memory.DeleteAll(); }
    PrefStoreHealth Health() const override { return health; }

  private:
    MemoryPrefStore memory;
};

class StoreNoticeTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto owned = std::make_unique<HealthStore>();
        store = owned.get();
        PrefStore::Install(std::move(owned));
        BuildStoreNotice();
        notice = StoreNotice::Instance;
        ASSERT_NE(notice, nullptr);
    }
    void TearDown() override {
        WorldTest::TearDown();
        PrefStore::Install(nullptr);
    }
    bool Shown() const { return notice->go_banner->activeSelf(); }
    HealthStore* store = nullptr;
    StoreNotice* notice = nullptr;
};

TEST_F(StoreNoticeTest, UnavailableStoreIsToldForTheWholeRun) {
    store->health = PrefStoreHealth::Unavailable;
    Step();
    EXPECT_TRUE(Shown());
    Step(60 * 60);
    EXPECT_TRUE(Shown()) << "nothing of the run is kept, so the notice never goes";
}

TEST_F(StoreNoticeTest, StoreBehindIsToldUntilItCatchesUp) {
    Step(10);
    EXPECT_FALSE(Shown());
    store->health = PrefStoreHealth::Behind;
    Step(600);
    EXPECT_TRUE(Shown());
    store->health = PrefStoreHealth::Ok;
    Step();
    EXPECT_FALSE(Shown());
}

// The browser keeps the saved files in memory and copies them to its storage afterwards: a failing copy
// is told as a failing commit is, though the store itself is healthy.
TEST_F(StoreNoticeTest, FailingCopyToLastingStorageIsToldUntilItSucceeds) {
    Step(10);
    EXPECT_FALSE(Shown());
    Platform::SetSavedDataBehind(true);
    Step(600);
    EXPECT_TRUE(Shown());
    Platform::SetSavedDataBehind(false);
    Step();
    EXPECT_FALSE(Shown());
}

TEST_F(StoreNoticeTest, OneNoticeLivesAcrossLoads) {
    BuildStoreNotice();
    EXPECT_EQ(StoreNotice::Instance, notice);
    EXPECT_EQ(notice->go_banner->GetComponentInChildren<Label>(true)->text, StoreNotice::kText);
}
}  // namespace
