/*
 * Turns a loadout text into eight slot types and levels, then applies it to the running managers.
 * The text is eight comma-separated types with -1 for an empty slot, then an optional "@level",
 * which may be followed by "hp=" and "assist=" in either order. A bad text gives no loadout and
 * fills the error string instead. Applying needs the ship and turret managers to be running,
 * because it changes their fields as well as the store.
 */
#include "game/saved/loadout.h"

#include "game/saved/saved_keys.h"
#include "saved_data_fixture.h"

TEST(LoadoutParse, GoodSpecs) {
    struct Case {
        const char* spec;
        std::array<int, 8> types;
        int level;
    };
    // Without "@" the level is 1, and 100 is the highest accepted. The same type may fill every
    // slot.
    const Case cases[] = {
        {"0,1,2,3,4,5,6,7", {0, 1, 2, 3, 4, 5, 6, 7}, 1},
        {"-1,-1,-1,-1,-1,-1,-1,9@3", {-1, -1, -1, -1, -1, -1, -1, 9}, 3},
        {"8,8,8,8,8,8,8,8@100", {8, 8, 8, 8, 8, 8, 8, 8}, 100},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<Loadout> loadout = ParseLoadout(c.spec, error);
        ASSERT_TRUE(loadout) << c.spec << ": " << error;
        EXPECT_EQ(loadout->types, c.types) << c.spec;
        EXPECT_EQ(loadout->level, c.level) << c.spec;
    }
}

TEST(LoadoutParse, ShipAndAssistLevelsFollowTheTurretLevel) {
    std::string error;
    std::optional<Loadout> both = ParseLoadout("0,-1,-1,-1,-1,-1,-1,-1@4,assist=7,hp=12", error);
    ASSERT_TRUE(both) << error;
    EXPECT_EQ(both->level, 4);
    EXPECT_EQ(both->hpLevel, 12);
    EXPECT_EQ(both->assistLevel, 7);
    std::optional<Loadout> none = ParseLoadout("0,-1,-1,-1,-1,-1,-1,-1@4", error);
    ASSERT_TRUE(none) << error;
    // A field that was not given stays empty rather than becoming level 1, so a caller can tell
    // the two apart.
    EXPECT_FALSE(none->hpLevel);
    EXPECT_FALSE(none->assistLevel);
}

TEST(LoadoutParse, BadSpecsSayWhatIsWrong) {
    // One past the last kind.
    const std::string pastLast = std::to_string(TurretType::kCount);
    // Built from kCount so that the case still lies one past the end when a kind is added. The
    // case table keeps only pointers into these strings, so they must outlive it.
    const std::string pastLastSpec = "0,1,2,3,4,5,6," + pastLast;
    const std::string pastLastSays = "bad turret type '" + pastLast + "' for slot 7";
    struct Case {
        const char* spec;
        const char* says;
    };
    // Slots are counted from 0 in the messages. Spaces are not skipped, and a number too large for
    // an int is refused like any other bad type. Without "@level", "hp=2" is taken as a ninth
    // slot, since the named fields come only after a level.
    const Case cases[] = {
        {"", "bad turret type '' for slot 0"},
        {"0,1,2", "3 slots given"},
        {"0,1,2,3,4,5,6,7,8", "more than eight slots"},
        {pastLastSpec.c_str(), pastLastSays.c_str()},
        {"0,1,2,3,4,5,-2,7", "bad turret type '-2' for slot 6"},
        {"0,1,x,3,4,5,6,7", "bad turret type 'x' for slot 2"},
        {"0,1,2,3,4,5,6,", "bad turret type '' for slot 7"},
        {"0, 1,2,3,4,5,6,7", "bad turret type ' 1' for slot 1"},
        {"0,1,2,3,4,5,6,7@0", "bad level '0'"},
        {"0,1,2,3,4,5,6,7@101", "bad level '101'"},
        {"0,1,2,3,4,5,6,7@", "bad level ''"},
        {"0,1,2,3,4,5,6,7@2x", "bad level '2x'"},
        {"0,1,2,3,4,5,6,7@2,hp=0", "bad hp level '0'"},
        {"0,1,2,3,4,5,6,7@2,assist=101", "bad assist level '101'"},
        {"0,1,2,3,4,5,6,7@2,hp=", "bad hp level ''"},
        {"0,1,2,3,4,5,6,7@2,speed=3", "unknown or repeated field 'speed=3'"},
        {"0,1,2,3,4,5,6,7@2,hp=2,hp=3", "unknown or repeated field 'hp=3'"},
        {"0,1,2,3,4,5,6,7@2,hp", "unknown or repeated field 'hp'"},
        {"0,1,2,3,4,5,6,7,hp=2", "more than eight slots"},
        {"99999999999,1,2,3,4,5,6,7", "bad turret type '99999999999' for slot 0"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseLoadout(c.spec, error)) << c.spec;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.spec << " gave: " << error;
        // The message must also quote the whole text as it was given, not just the part that was
        // refused.
        EXPECT_NE(error.find("--loadout '" + std::string(c.spec) + "'"), std::string::npos) << error;
    }
}

using LoadoutApplyTest = SavedDataTest;

TEST_F(LoadoutApplyTest, BuysUpgradesAndMountsFreeOfCharge) {
    GameDataManager* game = StartGameData();
    TurretDataManager* turrets = StartShipAndTurrets();
    turrets->BUYNEWTurret(5);  // an owned turret stays owned; the loadout appends
    StoreSlot(4, 5, 0);
    // The ship manager started before slot 4 was stored, so it has to read the store again to know
    // of the mounted turret.
    PlayerDataManager::Instance->Initialize();

    std::string error;
    // The owned type 5 is inventory entry 0, so the three new turrets become entries 1, 2 and 3.
    // Those are the numbers that slots 0, 6 and 7 must point to. Slot 4 is -1 in the text and is
    // emptied, though its turret stays owned.
    ApplyLoadout(*ParseLoadout("0,-1,-1,-1,-1,-1,2,9@3", error));

    PlayerDataManager* player = PlayerDataManager::Instance;
    EXPECT_EQ(player->i_player_turret_equipped_index, (std::vector<int>{0, -1, -1, -1, -1, -1, 2, 9}));
    EXPECT_EQ(player->i_player_turret_equipped_upgradebutton_index,
              (std::vector<int>{1, -1, -1, -1, -1, -1, 2, 3}));
    EXPECT_EQ(turrets->list_BoughtTurretIndex, (std::vector<int>{5, 0, 2, 9}));
    // The level in the text applies to the appended turrets only; the one already owned stays at
    // 1.
    EXPECT_EQ(turrets->list_TurretLevel, (std::vector<int>{1, 3, 3, 3}));
    EXPECT_EQ(turrets->f_turretDMG[0], 14.0f);
    EXPECT_EQ(turrets->f_turretDMG[7], 100.0f);
    EXPECT_EQ(game->i_coin, 5000);

    // What a later start reads back from the store.
    World::Reset();
    // The managers are gone but the store is not, so whatever these new ones show was really
    // saved.
    StartShipAndTurrets();
    EXPECT_EQ(PlayerDataManager::Instance->i_player_turret_equipped_index,
              (std::vector<int>{0, -1, -1, -1, -1, -1, 2, 9}));
    EXPECT_EQ(PlayerDataManager::Instance->i_player_turret_equipped_upgradebutton_index,
              (std::vector<int>{1, -1, -1, -1, -1, -1, 2, 3}));
    EXPECT_EQ(TurretDataManager::Instance->f_turretDMG[6], 42.0f);
}

TEST_F(LoadoutApplyTest, SetsAndSavesTheShipAndAssistLevels) {
    StartGameData();
    TurretDataManager* turrets = StartShipAndTurrets();
    std::string error;
    ApplyLoadout(*ParseLoadout("0,-1,-1,-1,-1,-1,-1,-1@1,hp=5,assist=3", error));
    PlayerDataManager* player = PlayerDataManager::Instance;
    EXPECT_EQ(player->i_playerHPLv, 5);
    EXPECT_EQ(player->i_playerAssistLv, 3);
    // Level 5 gives 95 + 5 x 5 = 120 hit points. Assist damage is 10 at level 1 and 14 at level 3.
    EXPECT_EQ(player->f_playerHP, 120.0f);
    EXPECT_EQ(turrets->f_assistDMG, 14.0f);
    EXPECT_EQ(PrefStore::Current().GetInt(SavedKeys::kPlayerHPLv, 0), 5);
    EXPECT_EQ(PrefStore::Current().GetInt(SavedKeys::kPlayerAssistLv, 0), 3);
}
