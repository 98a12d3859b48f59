/*
 * Tests the enemy's beam turrets: the flashing laser, its twin form and the steady beam. Small
 * template functions build each turret with its damage on the root and its contact component on
 * the beam's own object. Spawn instantiates a template and then writes the damage, and the tests
 * step time and read the player's health, the beam's size or its alpha. Timing matters throughout,
 * because the flashes and the steady beam's pulse run on fixed beats.
 */
#include <gtest/gtest.h>

#include "game/scenes/weapon_templates.h"
#include "game/weapons/enemy/enemy_lazor_self.h"
#include "game/weapons/enemy/enemy_turret_lazor.h"
#include "game/weapons/enemy/enemy_turret_lazor_dual.h"
#include "game/weapons/enemy/enmey_lazor_stay_self.h"
#include "game/weapons/enemy/enmey_turret_stay_lazor.h"
#include "game/weapons/player/player_lazor_stay.h"
#include "tests/game/weapons/beam_rig.h"

namespace {
constexpr float kDMG = 30;

void EnemyLazor(GameObject& root) {
    root.AddComponent<EnemyDMGSetting>();
    auto* lazor = root.AddComponent<EnemyTurretLazor>();
    lazor->srLazor = BeamRig::Beam(root, 0, {0.3f, 6}, false);
    lazor->srLazor->gameObject->AddComponent<EnemyLazorSelf>();
}

void EnemyLazorDual(GameObject& root) {
    root.AddComponent<EnemyDMGSetting>();
    auto* lazor = root.AddComponent<EnemyTurretLazorDual>();
    lazor->srLazorL = BeamRig::Beam(root, -0.2f, {0.2f, 6}, false);
    lazor->srLazorR = BeamRig::Beam(root, 0.2f, {0.2f, 6}, false);
    lazor->srLazorL->gameObject->AddComponent<EnemyLazorSelf>();
    lazor->srLazorR->gameObject->AddComponent<EnemyLazorSelf>();
}

void EnemyStayLazor(GameObject& root) {
    root.AddComponent<EnemyDMGSetting>();
    auto* lazor = root.AddComponent<EnmeyTurretStayLazor>();
    lazor->srLazor = BeamRig::Beam(root, 0, {0.5f, 1}, true);
    lazor->srLazor->gameObject->AddComponent<EnmeyLazorStaySelf>();
}

class BeamEnemyTest : public BeamRig {
  protected:
    /// Creates an enemy turret at the origin and writes its damage after the call, as the loadout does.
    GameObject* Spawn(const Template& tmpl, const Configure& configure = {}) {
        // The configure step runs inside Instantiate, but the damage is written only once it has
        // returned. A beam that copied DMG while being created would therefore miss this value.
        GameObject* turret = Instantiate(tmpl, nullptr, configure);
        turret->GetComponent<EnemyDMGSetting>()->DMG = kDMG;
        return turret;
    }
};

TEST_F(BeamEnemyTest, LaserFlashHurtsThePlayerOnceAndStaysVisibleButHarmless) {
    ArmPlayer({0, 3});
    GameObject* turret = Spawn(&EnemyLazor);
    auto* lazor = turret->GetComponent<EnemyTurretLazor>();
    EXPECT_EQ(lazor->srLazor->gameObject->tag, "EnemyMissile");
    Step(9);  // the first flash comes about 0.1 s after activation
    // 9 frames and 0.2 s make about 0.35 s: the first flash has hit and its collider is off, but
    // the beam has not yet faded out.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(player->f_myHP, 10000 - kDMG);
    EXPECT_GT(lazor->srLazor->color.a, 0);
    EXPECT_FALSE(lazor->srLazor->gameObject->GetComponent<BoxCollider>()->enabled());
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(player->f_myHP, 10000 - kDMG);
    // Now about 1.15 s in. The second flash came near 0.9 s and a third is not due until about 1.7
    // s, so exactly two hits are expected.
    StepSeconds(0.5f);  // the next flash, 0.8 s after the first
    EXPECT_FLOAT_EQ(player->f_myHP, 10000 - 2 * kDMG);
}

TEST_F(BeamEnemyTest, BothTwinBeamsTouchingTheShipHitItTwicePerFlash) {
    ArmPlayer({0, 3});
    Spawn(&EnemyLazorDual);
    // Only the flash near 0.1 s falls in this time, so the loss of 60 comes from two beams at 30
    // each and not from two flashes.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(player->f_myHP, 10000 - 2 * kDMG);
}

TEST_F(BeamEnemyTest, EnemyBeamsPassThroughEnemyShips) {
    EnemyStatus* ship = AddEnemy({0, 1.5f});
    ShowAndSetUp(ship);
    ArmPlayer({0, 4});
    Spawn(&EnemyLazor);
    auto* stay = Spawn(&EnemyStayLazor, [](GameObject& root) {
                     root.GetComponent<EnmeyTurretStayLazor>()->Level = 12;  // reaches the ship only
                 })->GetComponent<EnmeyTurretStayLazor>();
    StepSeconds(0.5f);
    // Confirms the set-up: level 12 gives 1 + 12 * 0.1 = 2.2. At another length the steady beam
    // might miss the ship or reach the player, and the health checks would mean something else.
    ASSERT_FLOAT_EQ(stay->srLazor->size.y, 2.2f);
    EXPECT_FLOAT_EQ(ship->f_hp, 100);
    EXPECT_FLOAT_EQ(player->f_myHP, 10000 - kDMG);  // the flash went on to the player's ship
}

struct SizeCase {
    int level;
    float length;
};

class BeamSizeTest : public BeamEnemyTest, public ::testing::WithParamInterface<SizeCase> {};

// The length is 1 plus a tenth for each level, so level 5 gives 1.5 and level 7 gives 1.7, while
// the width stays as built. The same rule is checked on the enemy's beam and on the player's.
TEST_P(BeamSizeTest, SteadyBeamLengthFollowsItsLevel) {
    const SizeCase c = GetParam();
    GameObject* enemy = Instantiate(&EnemyStayLazor, nullptr, [&](GameObject& root) {
        root.GetComponent<EnmeyTurretStayLazor>()->Level = c.level;  // the loadout's configure step
    });
    // The size is read before any frame runs, so the level must take effect during Instantiate;
    // that is why it is set in the configure step.
    SpriteRenderer* beam = enemy->GetComponent<EnmeyTurretStayLazor>()->srLazor.get();
    EXPECT_FLOAT_EQ(beam->size.x, 0.5f);
    EXPECT_FLOAT_EQ(beam->size.y, c.length);
    // The collider is compared after one frame. Its box must be as long as the drawn beam in world
    // units, or the beam would hit where it is not seen.
    Step(1);
    EXPECT_NEAR(2 * beam->gameObject->GetComponent<BoxCollider>()->WorldBox().halfSize.y,
                c.length * beam->transform().lossyScale().y, 1e-4);

    GameObject* mine = Instantiate(&WeaponTemplates::PlayerTurretStayLazor, nullptr, [&](GameObject& root) {
        root.GetComponent<PlayerLazorStay>()->lvTemp = c.level;
    });
    SpriteRenderer* own = mine->GetComponent<PlayerLazorStay>()->srLazor.get();
    EXPECT_FLOAT_EQ(own->size.x, 0.18f);
    EXPECT_FLOAT_EQ(own->size.y, c.length);
}

INSTANTIATE_TEST_SUITE_P(Levels, BeamSizeTest,
                         ::testing::Values(SizeCase{0, 1}, SizeCase{5, 1.5f}, SizeCase{7, 1.7f}));

TEST_F(BeamEnemyTest, SteadyBeamTakesTheTurretDamageAfterATenthAndPulses) {
    GameObject* turret = Spawn(&EnemyStayLazor);
    auto* lazor = turret->GetComponent<EnmeyTurretStayLazor>();
    auto* self = lazor->srLazor->gameObject->GetComponent<EnmeyLazorStaySelf>();
    // Still zero because Spawn writes the damage after creation; the beam picks it up about 0.1 s
    // later.
    EXPECT_EQ(self->f_dmg, 0);
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(self->f_dmg, kDMG);
    // One pulse lasts 1.4 s: dimmed to 0.85 at 0.4 s, back to 1 at 1.4 s.
    StepSeconds(0.3f);
    EXPECT_NEAR(lazor->srLazor->color.a, 0.85f, 1e-3);
    // 0.15 + 0.3 + 0.95 makes 1.4 s, the end of one pulse. Alpha is moving around that moment,
    // hence the wider tolerance.
    StepSeconds(0.95f);
    EXPECT_NEAR(lazor->srLazor->color.a, 1, 0.02f);
}
TEST_F(BeamEnemyTest, SteadyBeamPulseStopsQuietlyOnceItsTurretIsGone) {
    // The beam lives apart from its turret, and the turret has lost track of it, so nothing kills the
    // pulse's tweens: the running beat must not call back into the destroyed turret.
    GameObject* beamHolder = GameObject::Create("Holder");
    SpriteRenderer* beam = BeamRig::Beam(*beamHolder, 0, {0.5f, 1}, true);
    // The beam is handed over in the configure step, so the turret already has it when its pulse
    // starts.
    GameObject* turret =
        Instantiate([](GameObject& root) { root.AddComponent<EnmeyTurretStayLazor>(); }, nullptr,
                    [&](GameObject& root) { root.GetComponent<EnmeyTurretStayLazor>()->srLazor = beam; });
    StepSeconds(0.1f);
    turret->GetComponent<EnmeyTurretStayLazor>()->srLazor = nullptr;
    Destroy(turret);
    // 1.6 s in all. A pulse still running would have been back at 1 by 1.4 s and only partly
    // dimmed again by now, so 0.85 shows that it stopped after the first beat.
    StepSeconds(1.5f);
    EXPECT_NEAR(beam->color.a, 0.85f, 1e-3) << "the dimming beat ends; the next one never starts";
}
}  // namespace
