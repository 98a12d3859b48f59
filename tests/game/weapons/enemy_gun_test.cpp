/*
 * Mounts enemy turrets from the templates in a ship's slot and steps the world in 0.07 s frames,
 * reading the results off the projectile pools: a shot that has left its pool is an active object
 * in it. From those objects the tests learn when a gun fired, how many barrels took part, and the
 * damage, direction and scale of each shot. Pool size is part of the setup: large pools never run
 * dry during a count, while a pool of one starves a second barrel or forces the same missile to be
 * used again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/enemy_turret_spawner.h"
#include "game/saved/turret_type.h"
#include "game/scenes/enemy_turret_templates.h"
#include "game/weapons/enemy/enemy_dmg_setting.h"
#include "game/weapons/enemy/enemy_turret_basic.h"
#include "game/weapons/enemy/enemy_turret_dual.h"
#include "game/weapons/enemy/enemy_turret_missile.h"
#include "tests/game/weapons/battle_rig.h"

namespace {
class EnemyGunTest : public BattleRig {
  protected:
    GameObject* ship = nullptr;
    GameObject* slot = nullptr;

    // The base setup must come first, because it clears the world and creates the pool manager
    // that FillEnemyPools writes to.
    void SetUp() override {
        BattleRig::SetUp();
        FillEnemyPools(64);
        // A top-level ship away from the origin with one slot, not rotated.
        ship = GameObject::Create("Ship");
        // Away from the origin, a direction measured from the ship's root differs from one
        // measured from the world's centre, so the outward-fire test can tell them apart.
        ship->transform.localPosition = {3, 2, 0};
        slot = GameObject::Create("Slot", ship);
        slot->transform.localPosition = {0.7f, 0.25f, 0};
    }

    // Assigns new pools, so a test can call it again to start from a clean count or to shrink
    // them.
    void FillEnemyPools(std::size_t size) {
        pools->pool_EnemyMissieNormal = ObjectPool(&EnemyShot, size, pools->gameObject);
        pools->pool_EnemyMissilBig = ObjectPool(&EnemyShot, size, pools->gameObject);
        pools->pool_EnemyMissilEMP = ObjectPool(&EnemyShot, size, pools->gameObject);
        pools->pool_EnemyMissieMissile = ObjectPool(&EnemyShot, size, pools->gameObject);
    }

    /// A turret from the enemy templates in the slot, its damage written after creation as the
    /// loadout does.
    GameObject* Mount(int type, float damage) {
        // The type doubles as the index into the template list, so the list must keep the order of
        // the TurretType values.
        GameObject* turret = Instantiate(EnemyTurretTemplates::All()[static_cast<std::size_t>(type)], slot);
        turret->GetComponent<EnemyDMGSetting>()->DMG = damage;
        return turret;
    }

    static std::vector<GameObject*> Active(const ObjectPool& pool) {
        std::vector<GameObject*> out;
        for (const Ref<GameObject>& o : pool.Items())
            if (o->activeSelf()) out.push_back(o.get());
        return out;
    }

    /// Frames (1-based) in which `pool` handed out shots, over `frames` frames of `dt`.
    static std::vector<int> FiringFrames(const ObjectPool& pool, int frames, float dt) {
        std::vector<int> out;
        // Shots already out before the first step are not taken for a firing.
        std::size_t before = Active(pool).size();
        for (int f = 1; f <= frames; ++f) {
            Step(1, dt);
            std::size_t now = Active(pool).size();
            // Compares totals at the end of each frame, so a salvo of three counts as one firing.
            // A shot going back in the same frame as another leaves would hide the firing, so keep
            // the window shorter than a shot's life.
            if (now > before) out.push_back(f);
            before = now;
        }
        return out;
    }
};

// Frames of 0.07 s keep every sum well clear of the thresholds: the first firing comes on the
// second frame (0.1 s after activation), then every 12 frames (0.84 s > 0.8) or 22 frames (1.54 s > 1.5).
TEST_F(EnemyGunTest, CadencesAreFixedByTheClassAndNeedNoBattleStart) {
    struct Case {
        int type;
        // A pointer to member, because the pool is looked up in this test's own manager and is
        // replaced for each case.
        ObjectPool PoolManager::*pool;
        std::vector<int> frames;
    } cases[] = {
        {TurretType::kSingle, &PoolManager::pool_EnemyMissieNormal, {2, 14, 26, 38}},
        {TurretType::kDual, &PoolManager::pool_EnemyMissieNormal, {2, 14, 26, 38}},
        {TurretType::kTriple, &PoolManager::pool_EnemyMissieNormal, {2, 14, 26, 38}},
        {TurretType::kEMP, &PoolManager::pool_EnemyMissilEMP, {2, 24}},
        {TurretType::kBig, &PoolManager::pool_EnemyMissilBig, {2, 24}},
    };
    ASSERT_FALSE(battle->isGameStart);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Shots left from the case before would otherwise still be flying and could upset the
        // count.
        FillEnemyPools(64);
        GameObject* turret = Mount(c.type, 10);
        EXPECT_EQ(FiringFrames(pools->*c.pool, 40, 0.07f), c.frames);
        Destroy(turret);
        Step(1);
    }
}

TEST_F(EnemyGunTest, MissileLauncherShowsItsMissileThenLaunchesHalfASecondLaterEveryOneAndAHalfSeconds) {
    GameObject* launcher = Mount(TurretType::kMissile, 10);
    GameObject* image = launcher->GetComponent<EnemyTurretMissile>()->go_missileImg.get();
    Step(2, 0.07f);
    EXPECT_TRUE(image->activeSelf()) << "shown at the first firing";
    // 0.5 s of growth, counting the frame it was shown in: launched seven frames later (0.56 s).
    std::vector<int> frames = FiringFrames(pools->pool_EnemyMissieMissile, 30, 0.07f);
    // Counted from frame 2, so these are frames 9 and 31 of the launcher's life, 22 frames or 1.54
    // s apart.
    EXPECT_EQ(frames, (std::vector<int>{7, 29}));
    // The window closes at frame 32, just after the second launch, so the image shown again at
    // frame 24 is hidden once more.
    EXPECT_FALSE(image->activeSelf());
}

TEST_F(EnemyGunTest, DamageWrittenInTheFrameOfCreationReachesTheFirstShot) {
    // The damage is written after Instantiate returns, so a gun that read it during creation would
    // fire with the template's value instead of 37.
    Mount(TurretType::kSingle, 37);
    Step(2, 0.07f);
    std::vector<GameObject*> shots = Active(pools->pool_EnemyMissieNormal);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->tag, "EnemyMissile");
    EXPECT_FLOAT_EQ(shots[0]->GetComponent<EnemyMissileMove>()->f_myDMG, 37);
}

TEST_F(EnemyGunTest, LoadoutDamageReachesEveryBarrel) {
    roster->i_stage = 5;
    // The spawner picks from the roster's turret list, so that list is filled in the same type
    // order as the templates.
    for (const Template& t : EnemyTurretTemplates::All()) roster->go_turret.push_back(t);
    auto* spawner = ship->AddComponent<EnemyTurretSpawner>();
    spawner->tr_slot.emplace_back(slot);
    spawner->i_turretLv = 3;
    // Here the spawner creates the turret and sets its damage; Mount is not involved.
    spawner->TurretSpawn(0, TurretType::kDual);
    Step(2, 0.07f);
    std::vector<GameObject*> shots = Active(pools->pool_EnemyMissieNormal);
    ASSERT_EQ(shots.size(), 2u);
    for (GameObject* shot : shots) EXPECT_FLOAT_EQ(shot->GetComponent<EnemyMissileMove>()->f_myDMG, 51);
}

TEST_F(EnemyGunTest, OneBarrelGunsFireOutwardFromTheShipsRoot) {
    GameObject* turret = Mount(TurretType::kSingle, 10);
    Vector3 muzzle = turret->GetComponent<EnemyTurretBasic>()->ptcl_fire->transform().position();
    Step(2, 0.07f);
    std::vector<GameObject*> shots = Active(pools->pool_EnemyMissieNormal);
    ASSERT_EQ(shots.size(), 1u);
    // Taken at the end of the firing frame, so the next step gives one full frame of flight: 0.07
    // units in 0.07 s, a speed of one unit a second.
    Vector3 before = shots[0]->transform.position();
    Step(1, 0.07f);
    Vector3 d = shots[0]->transform.position() - before;
    Vector3 out = muzzle - ship->transform.position();
    EXPECT_NEAR(Mathf::Angle({d.x, d.y}), Mathf::Angle({out.x, out.y}), 0.01f);
    EXPECT_NEAR(std::hypot(d.x, d.y), 0.07f, 1e-5f);
}

TEST_F(EnemyGunTest, StarvedTwinGunFiresItsLeftBarrelOnly) {
    // One shot for two barrels: the left takes it, and the right, finding none, must not show a
    // muzzle flash either.
    FillEnemyPools(1);
    GameObject* turret = Mount(TurretType::kDual, 10);
    auto* gun = turret->GetComponent<EnemyTurretDual>();
    Step(2, 0.07f);
    std::vector<GameObject*> shots = Active(pools->pool_EnemyMissieNormal);
    ASSERT_EQ(shots.size(), 1u);
    Vector3 left = gun->ptcl_fireL->transform().position();
    EXPECT_NEAR(shots[0]->transform.position().x, left.x, 1e-4f);
    EXPECT_TRUE(gun->ptcl_fireL->isPlaying());
    EXPECT_FALSE(gun->ptcl_fireR->isPlaying());
}

TEST_F(EnemyGunTest, MissileThatGrewToTwoInAnEarlierLifeStaysAtTwo) {
    // With a single missile in the pool the second launch has to reuse the first one, carrying
    // whatever scale its earlier life left on it.
    FillEnemyPools(1);
    Mount(TurretType::kMissile, 10);
    Step(10, 0.07f);  // shown at frame 2, launched at frame 9
    GameObject* missile = pools->pool_EnemyMissieMissile.Items()[0].get();
    ASSERT_TRUE(missile->activeSelf());
    EXPECT_LT(missile->transform.localScale.x, 1.5f) << "the first life grows from the template's scale";
    // Frame 26 of the launcher's life, 17 frames or 1.19 s after the launch.
    Step(16, 0.07f);  // the one-second growth is over
    EXPECT_FLOAT_EQ(missile->transform.localScale.x, 2);
    // Puts the missile away before the launch at frame 31; while it is still flying the pool would
    // have nothing to hand out.
    missile->GetComponent<EnemyMissileMove>()->JustDisable();
    Step(4, 0.07f);  // the next launch comes at frame 31
    ASSERT_FALSE(missile->activeSelf());
    Step(1, 0.07f);
    ASSERT_TRUE(missile->activeSelf());
    // Scale is not reset on reuse: the missile is at 2 in its very first frame, and the steps
    // below show that the growth does not start over.
    EXPECT_FLOAT_EQ(missile->transform.localScale.x, 2);
    Step(5, 0.07f);
    EXPECT_FLOAT_EQ(missile->transform.localScale.x, 2);
}

TEST_F(EnemyGunTest, ReactivatedShipRereadsItsDamageAndFiresATenthOfASecondLater) {
    GameObject* turret = Mount(TurretType::kSingle, 10);
    Step(2, 0.07f);
    ship->SetActive(false);
    // 2.1 s is well over the 0.8 s reload, so a timer that kept running while hidden would fire on
    // the first frame back, not the second.
    Step(30, 0.07f);
    // Clears away the shot from before the ship was hidden, so that the one found at the end is
    // the new one.
    for (GameObject* s : Active(pools->pool_EnemyMissieNormal)) s->SetActive(false);
    turret->GetComponent<EnemyDMGSetting>()->DMG = 25;
    ship->SetActive(true);
    EXPECT_EQ(FiringFrames(pools->pool_EnemyMissieNormal, 2, 0.07f), (std::vector<int>{2}));
    std::vector<GameObject*> shots = Active(pools->pool_EnemyMissieNormal);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0]->GetComponent<EnemyMissileMove>()->f_myDMG, 25);
}

TEST_F(EnemyGunTest, LauncherWhoseShipWentDownDuringTheGrowthLaunchesNothing) {
    Mount(TurretType::kMissile, 10);
    Step(3, 0.07f);  // the missile is growing on the launcher
    ship->SetActive(false);
    // Runs to frame 23, far beyond frame 9, when the growing missile would have been launched.
    Step(20, 0.07f);
    EXPECT_TRUE(Active(pools->pool_EnemyMissieMissile).empty());
}
}  // namespace
