#pragma once
// A hand-built battle for the enemy and weapon tests: a battle manager with settable limits, a
// player's ship, a roster of bare enemy ships and the projectile pools, with every Instance
// cleared before and after each test. Nothing here starts the battle's own flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/battle_data.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_move_auto.h"
#include "game/battle/enemy_status.h"
#include "game/battle/enemy_turret_spawner.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/battle/player_move_manager.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/turret_data_manager.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/projectiles/enemy_missile_move.h"
#include "game/weapons/projectiles/missile_move.h"
#include "game/weapons/weapon_data.h"
#include "game/weapons/weapon_sounds.h"

class BattleRig : public ::testing::Test {
  protected:
    InGameManager* battle = nullptr;
    PlayerMoveManager* player = nullptr;
    EnemyManager* roster = nullptr;
    PoolManager* pools = nullptr;
    static inline std::vector<WeaponSounds::Kind> sounds;

    void SetUp() override {
        ClearAll();
        Random::Seed(7);
        BattleData::Fallback() = {};
        WeaponData::Fallback() = {};
        sounds.clear();
        WeaponSounds::listener = [](WeaponSounds::Kind k) { sounds.push_back(k); };
        Logger::StartCapture();
        // Inactive holders: their fields are what the code under test reads, their hooks never run.
        battle = GameObject::Create("Battle", nullptr, false)->AddComponent<InGameManager>();
        InGameManager::Instance = battle;
        battle->f_xLimit = 20;
        battle->f_yLimit = 20;
        GameObject* ship = GameObject::Create("PlayerShip", nullptr, false);
        ship->tag = "Player";
        player = ship->AddComponent<PlayerMoveManager>();
        PlayerMoveManager::Instance = player;
        roster = GameObject::Create("Roster", nullptr, false)->AddComponent<EnemyManager>();
        EnemyManager::Instance = roster;
        pools = GameObject::Create("Pools")->AddComponent<PoolManager>();
        ASSERT_EQ(PoolManager::Instance, pools);
    }

    void TearDown() override {
        ClearAll();
        WeaponSounds::listener = nullptr;
        Logger::StopCapture();
    }

    static void ClearAll() {
        World::Reset();
        Time::Reset();
        InGameManager::Instance = nullptr;
        PlayerMoveManager::Instance = nullptr;
        EnemyManager::Instance = nullptr;
        PoolManager::Instance = nullptr;
        InGameUIMgr::Instance = nullptr;
        TurretDataManager::Instance = nullptr;
        GameDataManager::Instance = nullptr;
    }

    static void Step(int frames = 1, float dt = 1 / 60.f) {
        for (int i = 0; i < frames; ++i) World::Frame(dt);
    }
    static void StepSeconds(float seconds, float dt = 1 / 60.f) {
        Step(static_cast<int>(seconds / dt + 0.5f), dt);
    }

    void PlacePlayer(Vector2 p) { player->gameObject->transform.SetPosition(p); }

    /// A bare enemy ship: tag, hit circle, status with bar and flash, movement and spawner;
    /// added to the roster. Built inactive, like the roster keeps them.
    EnemyStatus* AddEnemy(Vector2 at, float hp = 100) {
        GameObject* ship = GameObject::Create("Enemy", nullptr, false);
        ship->tag = "Enemy";
        ship->transform.localPosition = at;
        ship->AddComponent<CircleCollider>();
        auto* status = ship->AddComponent<EnemyStatus>();
        auto* move = ship->AddComponent<EnemyMoveAuto>();
        ship->AddComponent<EnemyTurretSpawner>();
        status->enemyMoveAuto = move;
        move->enemystatus = status;
        status->f_hp = hp;
        GameObject* bar = GameObject::Create("Bar", ship);
        status->spr_HPBar = bar->AddComponent<SpriteRenderer>();
        GameObject* flash = GameObject::Create("Flash", ship);
        status->spr_HPDMG = flash->AddComponent<SpriteRenderer>();
        GameObject* end = GameObject::Create("End", ship);
        end->transform.localPosition = {0.5f, 0.8f, 0};
        status->go_endPos = end;
        GameObject* emp = GameObject::Create("EMP", ship);
        auto* effect = emp->AddComponent<ParticleSystem>();
        effect->playOnEnable = false;
        status->ptclEMP = effect;
        roster->go_enemy.emplace_back(ship);
        return status;
    }

    /// Shows a ship and runs its setup (0.1 s) without letting its movement start (0.3 s).
    static void ShowAndSetUp(EnemyStatus* status) {
        status->gameObject->SetActive(true);
        Step(7);
        ASSERT_TRUE(status->isLive);
    }

    /// A player shot: collider, flight, body and explosion effect; `speed` units per frame.
    static Template PlayerShot(float speed = 0.2f) {
        return [speed](GameObject& root) {
            root.AddComponent<CircleCollider>()->radius = 0.15f;
            auto* move = root.AddComponent<MissileMove>();
            move->moveSpeed = speed;
            move->go_missile = GameObject::Create("Body", &root);
            auto* hit = GameObject::Create("Hit", &root)->AddComponent<ParticleSystem>();
            hit->playOnEnable = false;
            move->ptcl_hit = hit;
        };
    }
    static void EnemyShot(GameObject& root) {
        root.tag = "EnemyMissile";
        root.AddComponent<CircleCollider>()->radius = 0.15f;
        auto* move = root.AddComponent<EnemyMissileMove>();
        move->go_missile = GameObject::Create("Body", &root);
        auto* hit = GameObject::Create("Hit", &root)->AddComponent<ParticleSystem>();
        hit->playOnEnable = false;
        move->ptcl_hit = hit;
    }
    void FillPlayerPools(std::size_t size) {
        pools->pool_playerMissileNormal = ObjectPool(PlayerShot(), size, pools->gameObject);
        pools->pool_playerMissilBig = ObjectPool(PlayerShot(), size, pools->gameObject);
        pools->pool_playerMissilEMP = ObjectPool(PlayerShot(), size, pools->gameObject);
        pools->pool_playerMissieMissile = ObjectPool(PlayerShot(), size, pools->gameObject);
    }
    std::size_t Played(WeaponSounds::Kind kind) const {
        return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), kind));
    }

    /// A collider on an object with `tag`, for driving trigger contacts by hand.
    static Collider& Toucher(const char* tag) {
        GameObject* o = GameObject::Create(tag);
        o->tag = tag;
        return *o->AddComponent<CircleCollider>();
    }
};
