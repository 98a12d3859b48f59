#pragma once
// A battle built from the shipped templates: the player's ship, the roster's enemy ships, the
// projectile pools and the enemy turret templates, with the battle manager's limits set by hand and
// no countdown, roster draw or movement. Tests place the ships and watch what the weapons do.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/battle/battle_data.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_move_auto.h"
#include "game/battle/enemy_status.h"
#include "game/battle/enemy_turret_spawner.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/player_move_manager.h"
#include "game/scenes/enemy_ship_template.h"
#include "game/scenes/enemy_turret_templates.h"
#include "game/scenes/player_ship_template.h"
#include "game/scenes/weapon_templates.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/enemy/enemy_dmg_setting.h"
#include "game/weapons/pool_manager.h"
#include "tests/support/test_world.h"

class ShippedBattle : public WorldTest {
  protected:
    InGameManager* battle = nullptr;
    PlayerMoveManager* player = nullptr;
    EnemyManager* roster = nullptr;
    PoolManager* pools = nullptr;

    void SetUp() override {
        WorldTest::SetUp();
        Time::Reset();
        battle = GameObject::Create("Battle", nullptr, false)->AddComponent<InGameManager>();
        InGameManager::Instance = battle;
        battle->f_xLimit = 20;
        battle->f_yLimit = 20;
        // The roster holder stays inactive: its own battle setup (levels, the swap of starting places)
        // is not what these tests look at.
        roster = GameObject::Create("Roster", nullptr, false)->AddComponent<EnemyManager>();
        EnemyManager::Instance = roster;
        EnemyShipTemplate::BuildRoster(*roster, nullptr);
        GameObject* poolObject = GameObject::Create("Pools");
        pools = poolObject->AddComponent<PoolManager>();
        WeaponTemplates::FillPools(*pools, poolObject);
        player = Instantiate(&PlayerShipTemplate::Build)->GetComponent<PlayerMoveManager>();
        BattleStats::BeginBattle(1, 1);
    }

    void TearDown() override { WorldTest::TearDown(); }

    /// Roster ship `i` shown at `at`, set up (live, hit points kept) and held in place.
    EnemyStatus* ShowEnemy(std::size_t i, Vector2 at) {
        GameObject* ship = roster->go_enemy[i].get();
        ship->transform.localPosition = at;
        ship->SetActive(true);
        auto* move = ship->GetComponent<EnemyMoveAuto>();
        move->CancelInvoke(&EnemyMoveAuto::MoveStart);
        Step(7);
        auto* status = ship->GetComponent<EnemyStatus>();
        EXPECT_TRUE(status->isLive);
        EXPECT_TRUE(player->isPlayerLive);
        return status;
    }

    /// A turret of `type` from the enemy templates in slot `slot` of `ship`, its damage written after
    /// creation as the loadout does.
    /// `configure` runs before the turret's start-up, where the loadout sets a steady laser's Level.
    GameObject* Mount(EnemyStatus* ship, int slot, int type, float damage, const Configure& configure = {}) {
        auto* spawner = ship->gameObject->GetComponent<EnemyTurretSpawner>();
        GameObject* spot = spawner->tr_slot[static_cast<std::size_t>(slot)].get();
        GameObject* turret =
            Instantiate(EnemyTurretTemplates::All()[static_cast<std::size_t>(type)], spot, configure);
        turret->GetComponent<EnemyDMGSetting>()->DMG = damage;
        return turret;
    }

    void PlacePlayer(Vector2 p) { player->gameObject->transform.SetPosition(p); }
    /// Full hit points again, as a fresh battle's ship.
    void HealPlayer() { player->Setting(); }
};
