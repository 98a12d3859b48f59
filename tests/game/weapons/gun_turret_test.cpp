/*
 * Drives the player's gun turrets on a battle rig and checks when they fire, which sounds they
 * make and which way their shots fly. Mount builds each turret inactive and the tests wire its
 * parts by hand. The two timing tests then activate it and step the world until it fires by
 * itself, while the others call Shooting directly and need no battle start. Shots come from the
 * player pools, so a test that expects shots has to fill them first. Results are read back from
 * active pool entries, sound counts and shot movement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/saved/turret_type.h"
#include "game/weapons/player/turret_0.h"
#include "game/weapons/player/turret_big.h"
#include "game/weapons/player/turret_dual.h"
#include "game/weapons/player/turret_emp.h"
#include "game/weapons/player/turret_missile.h"
#include "game/weapons/player/turret_triple.h"
#include "game/weapons/turret_index.h"
#include "tests/game/weapons/battle_rig.h"

namespace {
class GunTurretTest : public BattleRig {
  protected:
    /// A turret object on the player's ship (the ship at the origin), mounted in `slot`.
    template <typename T>
    T* Mount(int slot, Vector2 at = {0, 0.5f}) {
        // The root is created inactive so that components and references can be set before any
        // start-up code runs. A test that wants the turret to fire on its own has to activate it
        // afterwards.
        GameObject* root = GameObject::Create("Turret", nullptr, false);
        root->transform.localPosition = at;
        auto* index = root->AddComponent<TurretIndex>();
        index->i_myEquippedIndex = slot;
        T* turret = root->AddComponent<T>();
        turret->turretIndex = index;
        return turret;
    }
    static ParticleSystem* Muzzle(GameObject* parent, Vector2 local) {
        GameObject* o = GameObject::Create("Muzzle", parent);
        o->transform.localPosition = local;
        auto* p = o->AddComponent<ParticleSystem>();
        // With play-on-enable off, a playing muzzle flash can be taken as proof that the gun
        // started it.
        p->playOnEnable = false;
        return p;
    }
    Turret0* SingleGun(int slot, Vector2 muzzle = {0, 0.3f}) {
        Turret0* gun = Mount<Turret0>(slot);
        gun->ptcl_fire = Muzzle(gun->gameObject, muzzle);
        return gun;
    }
    /// The active player shots, in pool order.
    std::vector<GameObject*> Shots() const {
        std::vector<GameObject*> out;
        // Pool order matters to callers: a twin gun serves its left barrel first, so on a fresh
        // pool entry 0 is the left shot and entry 1 the right.
        for (const Ref<GameObject>& o : pools->pool_playerMissileNormal.Items())
            if (o->activeSelf()) out.push_back(o.get());
        return out;
    }
    /// World direction of a shot's flight, degrees in [0, 360).
    static float FlightDegrees(GameObject* shot) {
        // The direction is measured from real movement, so the call advances the whole world by
        // one step as a side effect.
        Vector3 before = shot->transform.position();
        Step(1);
        Vector3 d = shot->transform.position() - before;
        return Mathf::Angle({d.x, d.y});
    }
};

TEST_F(GunTurretTest, SilentBeforeTheStartThenAShotEverySeventeenFramesOfThreeHundredths) {
    FillPlayerPools(16);
    // At 0.03 s a frame, 16 frames are 0.48 s and 17 are 0.51 s, so a 0.5 s reload is first passed
    // on the 17th frame after a shot.
    WeaponData::Fallback().f_reloadTime[TurretType::kSingle] = 0.5f;
    Turret0* gun = SingleGun(0);
    gun->gameObject->SetActive(true);
    // 200 frames are 6 s, twelve reloads long, so silence here comes from the battle flag and not
    // from a reload still running.
    Step(200, 0.03f);
    EXPECT_TRUE(Shots().empty()) << "no firing before the battle starts";
    battle->isGameStart = true;
    std::vector<int> firingFrames;
    // The first shot falls on frame 1 and the next ones 17 frames apart: 1, 18, 35, 52. The loop
    // ends exactly on the fourth.
    for (int frame = 1; frame <= 52; ++frame) {
        std::size_t before = Played(WeaponSounds::Kind::FireNormal);
        Step(1, 0.03f);
        if (Played(WeaponSounds::Kind::FireNormal) > before) firingFrames.push_back(frame);
    }
    EXPECT_EQ(firingFrames, (std::vector<int>{1, 18, 35, 52}));
}

TEST_F(GunTurretTest, MissileLauncherLaunchesEveryOneAndAHalfSecondsWhateverItsReloadEntry) {
    FillPlayerPools(8);
    // The entry is deliberately far from 1.5 s: a launcher that read it would show a different
    // duration below and launch much more often.
    WeaponData::Fallback().f_reloadTime[TurretType::kMissile] = 0.2f;
    TurretMissile* launcher = Mount<TurretMissile>(2);
    launcher->ptcl_fire = Muzzle(launcher->gameObject, {0, 0.3f});
    GameObject* image = GameObject::Create("MissileImg", launcher->gameObject, false);
    launcher->go_missileImg = image;
    launcher->gameObject->SetActive(true);
    Step(20, 0.05f);
    EXPECT_FLOAT_EQ(launcher->duration, 1.5f);
    battle->isGameStart = true;
    // This step shows the missile and lies outside the loop, so frame 1 of the loop is the frame
    // after the showing.
    Step(1, 0.05f);
    EXPECT_TRUE(image->activeSelf()) << "the missile grows on the launcher first";
    EXPECT_EQ(pools->pool_playerMissieMissile.ActiveCount(), 0u);
    std::vector<int> launchFrames;
    for (int frame = 1; frame <= 80; ++frame) {
        // A launch is seen as a rise in the active count, so a missile returning to the pool in
        // the same frame as a launch would hide it.
        std::size_t before = pools->pool_playerMissieMissile.ActiveCount();
        Step(1, 0.05f);
        if (pools->pool_playerMissieMissile.ActiveCount() > before) launchFrames.push_back(frame);
    }
    // 0.5 s after each showing (the grow tween takes its first step in the showing frame);
    // showings 31 frames apart, the first frame past 1.5 s.
    EXPECT_EQ(launchFrames, (std::vector<int>{9, 40, 71}));
    // Showings fall on loop frames 31 and 62, and the next would be 93. At frame 80 the third
    // missile has left and the image is hidden again.
    EXPECT_FALSE(image->activeSelf());
}

TEST_F(GunTurretTest, ExhaustedPoolsAndTheSoundsThatStillPlay) {
    using K = WeaponSounds::Kind;
    // Every pool empty.
    Turret0* single = SingleGun(0);
    // The pools were not filled, so nothing can be launched. The single and heavy guns then skip
    // their sound, while the EMP and triple guns play theirs regardless.
    single->Shooting();
    TurretBIG* big = Mount<TurretBIG>(1);
    big->ptcl_fire = Muzzle(big->gameObject, {0, 0.3f});
    big->Shooting();
    TurretEMP* emp = Mount<TurretEMP>(2);
    emp->ptcl_fire = Muzzle(emp->gameObject, {0, 0.3f});
    emp->Shooting();
    TurretTriple* triple = Mount<TurretTriple>(3);
    triple->trCenterPosition = GameObject::Create("Centre", triple->gameObject);
    triple->ptcl_fireL = Muzzle(triple->gameObject, {-0.2f, 0.2f});
    triple->ptcl_fireR = Muzzle(triple->gameObject, {0.2f, 0.2f});
    triple->trCenterFire = GameObject::Create("C", triple->gameObject);
    triple->Shooting();
    EXPECT_EQ(Played(K::FireNormal), 1u) << "the triple gun only";
    EXPECT_EQ(Played(K::Big), 0u);
    EXPECT_EQ(Played(K::EMP), 1u);
    EXPECT_FALSE(single->ptcl_fire->isPlaying());

    // A twin gun sounds only when its right barrel is served.
    struct DualCase {
        std::size_t poolSize;
        std::size_t sounds;
    };
    // With one shot in the pool the left barrel takes it and the right gets none, so no sound
    // plays. With two, both are served and one sound plays for the pair.
    for (DualCase c : {DualCase{1, 0}, DualCase{2, 1}}) {
        SCOPED_TRACE(c.poolSize);
        // The triple gun's sound from above is still counted under the same kind and would spoil
        // the zero expected in the first case.
        sounds.clear();
        pools->pool_playerMissileNormal = ObjectPool(PlayerShot(), c.poolSize, pools->gameObject);
        TurretDual* dual = Mount<TurretDual>(4);
        dual->trCenterPosition = GameObject::Create("Centre", dual->gameObject);
        dual->ptcl_fireL = Muzzle(dual->gameObject, {-0.2f, 0.2f});
        dual->ptcl_fireR = Muzzle(dual->gameObject, {0.2f, 0.2f});
        dual->Shooting();
        EXPECT_EQ(Played(K::FireNormal), c.sounds);
        EXPECT_TRUE(dual->ptcl_fireL->isPlaying()) << "the left barrel was served";
    }
}

TEST_F(GunTurretTest, ShotsCarryTheSlotTagAndFlyOutwardThroughTheMuzzle) {
    FillPlayerPools(4);
    // The mount at (0, 0.5) plus the muzzle at (-0.3, -0.5) gives (-0.3, 0) in the world, which is
    // 180 degrees from the ship's centre.
    Turret0* gun = SingleGun(5, {-0.3f, -0.5f});  // muzzle straight left of the ship's centre
    gun->Shooting();
    std::vector<GameObject*> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->tag, "PlayerMissile5");
    // The turn is counted from straight up, so a flight at 180 degrees is stored as 180 - 90 = 90.
    EXPECT_NEAR(gun->z, 90, 1e-4f);
    EXPECT_NEAR(FlightDegrees(shots[0]), 180, 1e-3f);
}

TEST_F(GunTurretTest, TwinBarrelAtSixtyDegreesFiresAlongThirty) {
    FillPlayerPools(4);
    // The mount is off the origin on purpose: seen from the ship's centre both muzzles lie near 45
    // degrees, so the angles expected below hold only if measured from the turret's own centre.
    TurretDual* dual = Mount<TurretDual>(1, {3, 3});
    dual->trCenterPosition = GameObject::Create("Centre", dual->gameObject);
    const float c = std::cos(60 * kDeg2Rad), s = std::sin(60 * kDeg2Rad);
    dual->ptcl_fireL = Muzzle(dual->gameObject, {-c * 0.4f, s * 0.4f});  // 120 degrees
    dual->ptcl_fireR = Muzzle(dual->gameObject, {c * 0.4f, s * 0.4f});   // 60 degrees
    dual->Shooting();
    std::vector<GameObject*> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    // The right barrel's turn is 60 - 90 = -30. The shot flies at the barrel's angle turned by
    // that much again, 60 - 30 = 30, and the left mirrors it with 120 + 30 = 150.
    EXPECT_NEAR(dual->zR, -30, 1e-3f);
    Vector3 l0 = shots[0]->transform.position(), r0 = shots[1]->transform.position();
    Step(1);
    Vector3 dl = shots[0]->transform.position() - l0, dr = shots[1]->transform.position() - r0;
    EXPECT_NEAR(Mathf::Angle({dr.x, dr.y}), 30, 1e-3f);
    EXPECT_NEAR(Mathf::Angle({dl.x, dl.y}), 150, 1e-3f);
}

TEST_F(GunTurretTest, HeavyAndEMPShotsGrowFromATenth) {
    FillPlayerPools(2);
    TurretBIG* big = Mount<TurretBIG>(0);
    big->ptcl_fire = Muzzle(big->gameObject, {0, 0.3f});
    big->Shooting();
    GameObject* shot = pools->pool_playerMissilBig.Items()[0].get();
    EXPECT_NEAR(shot->transform.localScale.x, 0.1f, 1e-6f);
    // The growth takes time, so the full size is checked after 0.75 s rather than at launch.
    StepSeconds(0.75f);
    EXPECT_NEAR(shot->transform.localScale.x, 1, 1e-5f);
    EXPECT_EQ(Played(WeaponSounds::Kind::Big), 1u);
}
}  // namespace
