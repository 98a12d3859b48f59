/*
 * Starts the ship manager on prepared store values and checks the levels, hit points and mounted
 * slots it loads. Values that make no sense are replaced in memory only: a level below 1 becomes 1
 * and an unknown turret type becomes an empty slot, while the store keeps what it held. The store
 * is read at the start, so each new value needs a reset world and a new manager.
 */
#include "game/saved/player_data_manager.h"
#include "game/saved/turret_type.h"

#include <climits>

#include "saved_data_fixture.h"

using PlayerDataManagerTest = SavedDataTest;

TEST_F(PlayerDataManagerTest, HitPointsFollowTheLevel) {
    struct Case {
        int stored;
        int level;  ///< as read: a stored level below 1 is read as 1
        float hp;
    };
    // Hit points are 95 + 5 x level, so level 5 gives 120. At INT_MAX the product fits no int, and
    // the expected value is therefore worked out in float.
    const Case cases[] = {{1, 1, 100},
                          {2, 2, 105},
                          {5, 5, 120},
                          {0, 1, 100},
                          {-10, 1, 100},
                          {INT_MIN, 1, 100},
                          {INT_MAX, INT_MAX, 95.0f + 5.0f * INT_MAX}};
    for (const Case& c : cases) {
        store().SetInt("i_playerHPLv", c.stored);
        store().SetInt("i_playerAssistLv", c.stored);
        World::Reset();
        PlayerDataManager* player = StartPlayerData();
        EXPECT_EQ(player->i_playerHPLv, c.level) << "stored " << c.stored;
        EXPECT_EQ(player->i_playerAssistLv, c.level) << "stored " << c.stored;
        EXPECT_FLOAT_EQ(player->f_playerHP, c.hp) << "level " << c.level;
        EXPECT_EQ(store().GetInt("i_playerHPLv", 0), c.stored) << "the stored value is kept";
    }
}

TEST_F(PlayerDataManagerTest, LoadsLevelsAndMountedSlots) {
    store().SetInt("i_playerHPLv", 3);
    store().SetInt("i_playerAssistLv", 4);
    StoreSlot(0, 2, 5);
    StoreSlot(7, 9, 0);
    PlayerDataManager* player = StartPlayerData();
    EXPECT_EQ(player->i_playerAssistLv, 4);
    EXPECT_EQ(player->i_player_turret_equipped_index, (std::vector<int>{2, -1, -1, -1, -1, -1, -1, 9}));
    EXPECT_EQ(player->i_player_turret_equipped_upgradebutton_index,
              (std::vector<int>{5, -1, -1, -1, -1, -1, -1, 0}));
    EXPECT_EQ(PlayerDataManager::Instance, player);
}

TEST_F(PlayerDataManagerTest, SlotOfTypeMinusOneLoadsEmptyWhateverItsEntryKeySays) {
    // The stored entry number 4 must not come through: an empty slot has -1 in both lists.
    StoreSlot(3, -1, 4);
    PlayerDataManager* player = StartPlayerData();
    EXPECT_EQ(player->i_player_turret_equipped_index[3], -1);
    EXPECT_EQ(player->i_player_turret_equipped_upgradebutton_index[3], -1);
}

TEST_F(PlayerDataManagerTest, StoredTypeThatIsNoTurretKindLoadsEmptyAndKeepsTheRow) {
    // kCount is the first number past the last kind. -2 lies just below -1, the value that means
    // an empty slot, so it must be reported and not quietly taken as empty.
    for (int badType : {TurretType::kCount, -2, 999, INT_MIN, INT_MAX}) {
        World::Reset();
        Logger::StartCapture();
        StoreSlot(2, badType, 1);
        PlayerDataManager* player = StartPlayerData();
        EXPECT_EQ(player->i_player_turret_equipped_index[2], -1) << badType;
        EXPECT_EQ(player->i_player_turret_equipped_upgradebutton_index[2], -1) << badType;
        EXPECT_TRUE(
            Logger::CapturedContains("Saved ship slot 2 holds turret type " + std::to_string(badType)));
        EXPECT_EQ(store().GetInt("i_player_turret_equipped_index2", 0), badType);
        // The entry number is kept beside the unknown type, so the saved pair stays whole although
        // the slot loads empty.
        EXPECT_EQ(store().GetInt("playerTurretEquippedUpgradeDataIndex2", 0), 1);
    }
}

TEST_F(PlayerDataManagerTest, UpgradeSaveWritesBothLevelsInOrder) {
    auto recorder = std::make_unique<RecordingPrefStore>();
    RecordingPrefStore* writes = recorder.get();
    PrefStore::Install(std::move(recorder));
    PlayerDataManager* player = StartPlayerData();
    player->i_playerHPLv = 6;
    // Works out the hit points from the level now in the field, 95 + 5 x 6 = 125. It saves
    // nothing, as the list below holds only the two level writes.
    player->PlayerHPSetting();
    player->PlayerUpgradeSave();
    EXPECT_EQ(player->f_playerHP, 125.0f);
    // The assist level is written too although it did not change, and it comes after the hit point
    // level.
    EXPECT_EQ(writes->writes, (std::vector<std::string>{"i_playerHPLv=6", "i_playerAssistLv=1"}));
}
