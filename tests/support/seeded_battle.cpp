/*
 * Prepares the process-wide values a battle reads, then loads the game scene with autoplay on. The
 * world, clock, random seed and fallback data are set before the load, so the scene starts from
 * the same state for the same arguments. EndSeededBattle clears the world, the fallback data and
 * the autoplay flag again.
 */
#include "tests/support/seeded_battle.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/battle/battle_data.h"
#include "game/battle/battle_startup.h"
#include "game/config/tuning.h"
#include "game/scenes/game_scene.h"
#include "game/weapons/weapon_data.h"

ArmedLoadout StrongLoadout(int level, float shipHP) {
    return {{0, 0, 6, 6, 1, 1, 9, 9}, level, shipHP};
}

void StartSeededBattle(int stage, uint64_t seed, const std::optional<ArmedLoadout>& loadout) {
    World::Reset();
    Time::Reset();
    Random::Seed(seed);
    BattleData::Fallback() = {};
    WeaponData::Fallback() = {};
    BattleData::Fallback().i_selectLevel = stage;
    if (loadout) {
        BattleData::Fallback().f_playerHP = loadout->shipHP;
        std::string error;
        std::optional<Tuning> tuning = Tuning::Load(Tuning::ShippedPath(), error);
        // A failed load is only logged: the turrets are still equipped, but damage and reload
        // times keep their default values.
        if (!tuning) Log("Seeded battle: {}", error);
        for (int slot = 0; slot < BattleData::kSlotCount; ++slot) {
            const int type = loadout->types[static_cast<std::size_t>(slot)];
            if (type < 0) continue;
            BattleData::Fallback().i_player_turret_equipped_index[static_cast<std::size_t>(slot)] = type;
            BattleData::Fallback()
                .i_player_turret_equipped_upgradebutton_index[static_cast<std::size_t>(slot)] = slot;
            if (!tuning) continue;
            const auto t = static_cast<std::size_t>(type);
            // Damage is stored by slot but reload time by turret type, so slots with the same type
            // share one reload entry. Level 1 gives the default damage, and level 5 adds four
            // times the per-level amount.
            WeaponData::Fallback().f_turretDMG[static_cast<std::size_t>(slot)] =
                tuning->turret.f_defaultDMG[t] +
                tuning->turret.f_addtionalDMGByLevel[t] * static_cast<float>(loadout->level - 1);
            WeaponData::Fallback().f_reloadTime[t] = tuning->turret.f_reloadTime[t];
        }
    }
    BattleStartup::isAutoplay = true;
    GameScene::Register();
    SceneManager::LoadSceneNow(GameScene::kName);
}

void EndSeededBattle() {
    World::Reset();
    BattleStartup::isAutoplay = false;
    BattleData::Fallback() = {};
    WeaponData::Fallback() = {};
}
