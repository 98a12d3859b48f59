/*
 * Checks how the turret inventory passes between stored keys and the manager's parallel lists,
 * where one index means the same entry in type, level, upgrade price and damage. Tests of loading
 * store their keys before they start the managers, because loading turns keys into lists; others
 * buy, upgrade or sell on a running manager. Damaged values are bounded in memory and logged,
 * while the stored value stays until an operation writes it. The expected numbers also pin the
 * price and damage formulas.
 */
#include "game/saved/turret_data_manager.h"
#include "game/saved/turret_type.h"

#include <climits>

#include "saved_data_fixture.h"

using TurretDataManagerTest = SavedDataTest;

TEST_F(TurretDataManagerTest, PurchaseWritesTypeLevelThenCountAndReloads) {
    auto recorder = std::make_unique<RecordingPrefStore>();
    // The raw pointer is taken before the move, which leaves the unique_ptr null and the object
    // owned by the installed store.
    RecordingPrefStore* writes = recorder.get();
    PrefStore::Install(std::move(recorder));
    TurretDataManager* turrets = StartShipAndTurrets();

    turrets->BUYNEWTurret(4);
    // The order counts too: type and level are written before the count takes the entry in.
    EXPECT_EQ(writes->writes,
              (std::vector<std::string>{"i_typeOfTurretIhave0=4", "str_turretLevel0=1", "i_countTurret=1"}));
    EXPECT_EQ(turrets->i_countTurret, 1);
    EXPECT_EQ(turrets->list_BoughtTurretIndex, std::vector<int>{4});
    EXPECT_EQ(turrets->list_TurretLevel, std::vector<int>{1});
    EXPECT_EQ(turrets->list_TurretUpgradePrice, std::vector<int>{600});
    EXPECT_EQ(turrets->list_allTurretDMG, std::vector<float>{28});

    turrets->UpgradeTurret(0);
    turrets->UpgradeTurret(0);
    EXPECT_EQ(turrets->list_TurretLevel, std::vector<int>{3});
    // The upgrade price is level times the type's step, and damage is the base plus one step for
    // each level above 1. Type 4 at level 3 gives 3 * 600 = 1800 and 28 + 2 * 6 = 40.
    EXPECT_EQ(turrets->list_TurretUpgradePrice, std::vector<int>{3 * 600});
    EXPECT_EQ(turrets->list_allTurretDMG, std::vector<float>{28 + 2 * 6});
}

TEST_F(TurretDataManagerTest, SoldEntryKeepsItsNumberAndTheNextPurchaseAppends) {
    TurretDataManager* turrets = StartShipAndTurrets();
    turrets->BUYNEWTurret(0);
    turrets->BUYNEWTurret(2);
    turrets->BUYNEWTurret(9);
    turrets->UpgradeTurret(2);

    // Selling marks the entry with -1 in place and leaves the count at 3. Closing the gap would
    // renumber entry 2, and ship slots refer to entries by number.
    turrets->TurretSell(1);
    EXPECT_EQ(turrets->i_countTurret, 3);
    EXPECT_EQ(turrets->list_BoughtTurretIndex, (std::vector<int>{0, -1, 9}));
    EXPECT_EQ(turrets->list_TurretLevel, (std::vector<int>{1, -1, 2}));
    EXPECT_EQ(turrets->list_TurretUpgradePrice, (std::vector<int>{250, 0, 2 * 1100}));
    EXPECT_EQ(turrets->list_allTurretDMG, (std::vector<float>{10, 0, 85}));
    EXPECT_EQ(store().GetInt("i_typeOfTurretIhave1", 0), -1);
    EXPECT_EQ(store().GetInt("str_turretLevel1", 0), -1);

    // Sold entry 1 is not reused: the new turret takes number 3, the old count.
    turrets->BUYNEWTurret(5);
    EXPECT_EQ(turrets->i_countTurret, 4);
    EXPECT_EQ(turrets->list_BoughtTurretIndex, (std::vector<int>{0, -1, 9, 5}));
}

TEST_F(TurretDataManagerTest, MissingEntryKeysReadAsTypeZeroLevelZero) {
    store().SetInt("i_countTurret", 2);
    store().SetInt("i_typeOfTurretIhave1", 3);
    TurretDataManager* turrets = StartShipAndTurrets();
    EXPECT_EQ(turrets->list_BoughtTurretIndex, (std::vector<int>{0, 3}));
    EXPECT_EQ(turrets->list_TurretLevel, (std::vector<int>{0, 0}));
    EXPECT_EQ(turrets->list_TurretUpgradePrice, (std::vector<int>{0, 0}));
    // Level 0 lies one step below level 1: 10 + 2 * (0 - 1) = 8 for type 0 and 2.5 - 0.5 = 2 for
    // type 3.
    EXPECT_EQ(turrets->list_allTurretDMG, (std::vector<float>{10 - 2, 2.5f - 0.5f}));

    // An upgrade counts a missing level as 1.
    turrets->UpgradeTurret(0);
    EXPECT_EQ(store().GetInt("str_turretLevel0", 0), 2);
}

// The price is 30% of the buying price, plus, from level 2 on, a tenth of the step times the
// level. Type 0 at level 4 gives 300 + 4 * 25 = 400, while at level 1 it stays 300, not 325. Type
// -1, the mark of a sold entry, gives 0.
TEST_F(TurretDataManagerTest, SellPrice) {
    struct Case {
        int type, level, price;
    };
    // Type 0: buy 1000, step 250. Type 9: buy 10000, step 1100.
    const Case cases[] = {
        {0, 1, 300}, {0, 0, 300}, {0, 2, 350}, {0, 4, 400}, {9, 1, 3000}, {9, 3, 3000 + 3 * 110}, {-1, 5, 0},
    };
    TurretDataManager* turrets = StartShipAndTurrets();
    for (const Case& c : cases)
        EXPECT_EQ(turrets->SellPriceCaculator(c.type, c.level), c.price) << c.type << " at " << c.level;
}

TEST_F(TurretDataManagerTest, DamageOfOneHit) {
    TurretDataManager* turrets = StartShipAndTurrets();
    EXPECT_EQ(turrets->DMGCauclator(0, 1), 10.0f);
    EXPECT_EQ(turrets->DMGCauclator(3, 5), 2.5f + 0.5f * 4);
    // The sold mark yields no damage, whether it stands in the type or in the level.
    EXPECT_EQ(turrets->DMGCauclator(-1, 5), 0.0f);
    EXPECT_EQ(turrets->DMGCauclator(2, -1), 0.0f);
}

TEST_F(TurretDataManagerTest, AssistDamageFollowsTheAssistLevel) {
    for (auto [level, damage] : {std::pair{1, 10.0f}, {2, 12.0f}, {5, 18.0f}}) {
        World::Reset();
        // The level is stored before start-up because f_assistDMG is checked straight after it.
        // Level 5 gives 10 + 2 * 4 = 18.
        store().SetInt("i_playerAssistLv", level);
        EXPECT_EQ(StartShipAndTurrets()->f_assistDMG, damage) << level;
    }
}

TEST_F(TurretDataManagerTest, SlotDamageFollowsTheMountedEntryAndStaysWhenEmptied) {
    StoreEntry(0, 0, 1);
    StoreEntry(1, 8, 2);
    store().SetInt("i_countTurret", 2);
    // Slot 2 carries inventory entry 1; slot numbers and entry numbers are independent.
    StoreSlot(2, 8, 1);
    TurretDataManager* turrets = StartShipAndTurrets();
    EXPECT_EQ(turrets->f_turretDMG[2], 55.0f);
    EXPECT_EQ(turrets->f_turretDMG[0], 0.0f);

    StoreSlot(2, -1, -1);
    // PlayerDataManager holds the slots, so it rereads them before the turret manager loads again.
    // The emptied slot is not reset to 0, and the 55 of the earlier load remains.
    PlayerDataManager::Instance->Initialize();
    turrets->TurretDataManagerLoading();
    EXPECT_EQ(turrets->f_turretDMG[2], 55.0f);
}

TEST_F(TurretDataManagerTest, StoredTypeThatIsNoTurretKindLoadsAsSoldAndKeepsTheRow) {
    store().SetInt("i_countTurret", 3);
    StoreEntry(0, 1, 2);
    // Types 12 and -9 lie on either side of the valid range. Their entries stay in the lists as
    // sold ones, so numbers do not shift.
    StoreEntry(1, 12, 4);
    StoreEntry(2, -9, 1);
    TurretDataManager* turrets = StartShipAndTurrets();
    EXPECT_EQ(turrets->list_BoughtTurretIndex, (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(turrets->list_TurretLevel, (std::vector<int>{2, -1, -1}));
    EXPECT_EQ(turrets->list_TurretUpgradePrice, (std::vector<int>{600, 0, 0}));
    EXPECT_EQ(turrets->list_allTurretDMG, (std::vector<float>{11, 0, 0}));
    EXPECT_TRUE(Logger::CapturedContains("Saved turret entry 1 has type 12"));
    EXPECT_TRUE(Logger::CapturedContains("Saved turret entry 2 has type -9"));
    EXPECT_EQ(store().GetInt("i_typeOfTurretIhave1", 0), 12);
    EXPECT_EQ(store().GetInt("str_turretLevel1", 0), 4);
}

TEST_F(TurretDataManagerTest, SlotNamingAnEntryOutsideTheInventoryLoadsEmpty) {
    struct Case {
        int type, entry;
    };
    // With a count of 2 the valid entries are 0 and 1, so 2 is the first past the end. Any of
    // these would index outside the lists if used unchecked.
    for (const Case& c : {Case{3, 2}, Case{3, -1}, Case{0, -7}, Case{0, INT_MAX}}) {
        World::Reset();
        Logger::StartCapture();
        store().SetInt("i_countTurret", 2);
        StoreEntry(0, 0, 1);
        StoreEntry(1, 3, 1);
        StoreSlot(5, c.type, c.entry);
        TurretDataManager* turrets = StartShipAndTurrets();
        PlayerDataManager* player = PlayerDataManager::Instance;
        EXPECT_EQ(player->i_player_turret_equipped_index[5], -1) << c.entry;
        EXPECT_EQ(player->i_player_turret_equipped_upgradebutton_index[5], -1) << c.entry;
        EXPECT_EQ(turrets->f_turretDMG[5], 0.0f);
        EXPECT_TRUE(
            Logger::CapturedContains("Saved ship slot 5 names inventory entry " + std::to_string(c.entry)));
        EXPECT_EQ(store().GetInt("i_player_turret_equipped_index5", 0), c.type);
        EXPECT_EQ(store().GetInt("playerTurretEquippedUpgradeDataIndex5", 0), c.entry);
    }
}

TEST_F(TurretDataManagerTest, NegativeOrAbsurdCountIsBoundedAndKept) {
    struct Case {
        int stored, used;
    };
    // A negative count cannot size a list, and INT_MAX would mean loading over two billion
    // entries.
    for (const Case& c : {Case{-5, 0}, Case{INT_MAX, TurretDataManager::kMaxInventoryEntries}}) {
        World::Reset();
        Logger::StartCapture();
        store().SetInt("i_countTurret", c.stored);
        TurretDataManager* turrets = StartShipAndTurrets();
        EXPECT_EQ(turrets->i_countTurret, c.used);
        EXPECT_EQ(turrets->list_BoughtTurretIndex.size(), static_cast<size_t>(c.used));
        EXPECT_EQ(turrets->list_allTurretDMG.size(), static_cast<size_t>(c.used));
        EXPECT_TRUE(Logger::CapturedContains("Saved turret count " + std::to_string(c.stored)));
        EXPECT_EQ(store().GetInt("i_countTurret", 0), c.stored);
    }
}

TEST_F(TurretDataManagerTest, EntriesBeyondTheCapAreNeitherReadNorWritten) {
    const int cap = TurretDataManager::kMaxInventoryEntries;
    store().SetInt("i_countTurret", cap + 5);
    // Entry `cap` is the first one outside the bounded range, and also the number a purchase would
    // append at.
    StoreEntry(cap, 3, 4);
    TurretDataManager* turrets = StartShipAndTurrets();
    EXPECT_EQ(turrets->i_countTurret, cap);
    turrets->BUYNEWTurret(2);  // the inventory is full: nothing bought, nothing written over entry `cap`
    EXPECT_EQ(turrets->i_countTurret, cap);
    EXPECT_EQ(store().GetInt("i_countTurret", 0), cap + 5);
    EXPECT_EQ(store().GetInt("i_typeOfTurretIhave" + std::to_string(cap), 0), 3);
    EXPECT_EQ(store().GetInt("str_turretLevel" + std::to_string(cap), 0), 4);
}

TEST_F(TurretDataManagerTest, OwnedLevelsBelowZeroAreReadAsZeroAndNeverPriceBelowNothing) {
    for (const int stored : {-1, -7, INT_MIN}) {
        World::Reset();
        Logger::StartCapture();
        store().SetInt("i_countTurret", 2);
        StoreEntry(0, 4, stored);
        StoreEntry(1, -1, -1);  // a sold entry keeps its marks
        TurretDataManager* turrets = StartShipAndTurrets();
        // The same -1 reads differently by type: beside owned type 4 it is a bad level and becomes
        // 0, beside type -1 it is the sold mark and stays.
        EXPECT_EQ(turrets->list_TurretLevel, (std::vector<int>{0, -1})) << stored;
        EXPECT_EQ(turrets->list_TurretUpgradePrice[0], 0) << stored;
        EXPECT_TRUE(Logger::CapturedContains("Saved 'str_turretLevel0' = " + std::to_string(stored)));
        EXPECT_EQ(store().GetInt("str_turretLevel0", 0), stored) << "the stored value is kept until written";
        // The upgrade goes from the bounded 0 to 1. An absent level key counts as 1 instead and
        // would become 2.
        turrets->UpgradeTurret(0);
        EXPECT_EQ(store().GetInt("str_turretLevel0", 0), 1) << stored;
        EXPECT_EQ(store().GetInt("str_turretLevel1", 0), -1);
    }
}

TEST_F(TurretDataManagerTest, AbsurdLevelSaturatesPricesInsteadOfOverflowing) {
    store().SetInt("i_countTurret", 1);
    StoreEntry(0, 9, INT_MAX);
    TurretDataManager* turrets = StartShipAndTurrets();
    // INT_MAX * 1100 does not fit in an int, and a wrapped price could turn negative, so it stops
    // at INT_MAX.
    EXPECT_EQ(turrets->list_TurretUpgradePrice[0], INT_MAX);
    EXPECT_EQ(turrets->SellPriceCaculator(9, INT_MAX), INT_MAX);
    turrets->UpgradeTurret(0);
    EXPECT_EQ(store().GetInt("str_turretLevel0", 0), INT_MAX);
}

TEST_F(TurretDataManagerTest, OperationsOnNoEntryOrNoKindChangeNothing) {
    TurretDataManager* turrets = StartShipAndTurrets();
    turrets->BUYNEWTurret(1);
    auto recorder = std::make_unique<RecordingPrefStore>();
    RecordingPrefStore* writes = recorder.get();
    // Installed after the purchase, this recorder sees just the refused calls, while `previous`
    // keeps the replaced store alive. Entry 0 is then the one valid entry, which makes index 1 the
    // first past the end.
    std::unique_ptr<PrefStore> previous = PrefStore::Install(std::move(recorder));

    turrets->BUYNEWTurret(TurretType::kCount);
    turrets->BUYNEWTurret(-1);
    turrets->UpgradeTurret(1);
    turrets->UpgradeTurret(-1);
    turrets->TurretSell(5);
    EXPECT_TRUE(writes->writes.empty());
    EXPECT_TRUE(Logger::CapturedContains("BUYNEWTurret: " + std::to_string(TurretType::kCount) +
                                         " is not a turret type"));
    EXPECT_TRUE(Logger::CapturedContains("TurretSell: 5 is not an inventory entry"));
}
