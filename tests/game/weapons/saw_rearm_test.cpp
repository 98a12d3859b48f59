// Permanent weapons (saw blades, steady beams, assist weapons) of both sides: a target that stays on
// the weapon is hit again and again, never twice within 0.1 s.
#include <gtest/gtest.h>

#include <functional>

#include "game/scenes/player_ship_template.h"
#include "game/scenes/weapon_templates.h"
#include "game/weapons/enemy/enemy_assist_ctril.h"
#include "game/weapons/enemy/enemy_saw_self.h"
#include "game/weapons/enemy/enemy_turret_saw.h"
#include "game/weapons/enemy/enmey_lazor_stay_self.h"
#include "game/weapons/enemy/enmey_turret_stay_lazor.h"
#include "game/weapons/player/assist_ctrl.h"
#include "game/weapons/turret_index.h"
#include "tests/game/weapons/beam_rig.h"

namespace {
// A frame does not divide 0.1 s evenly: three frames are 0.09 s and four are 0.12 s, so a rearm
// falls between two frames.
constexpr float kFrame = 0.03f;

// One weapon together with the spot where its victim stands. The spot has to stay in contact for
// the whole run, since a target that drifts off would look like a weapon that failed to rearm.
struct RearmCase {
    const char* name;
    bool enemyWeapon;  ///< hurts the player's ship (else enemy ships)
    Vector2 target;    ///< a point on the weapon, the weapon's turret at the origin
    const char* weaponTag;
    std::function<void(GameObject&)> build;
};

void EnemySaw(GameObject& root) {
    // The damage sits on the turret root while the blade that touches the target is a child, so
    // the value has to travel from one to the other.
    root.AddComponent<EnemyDMGSetting>()->DMG = 7;
    auto* saw = root.AddComponent<EnemyTurretSaw>();
    GameObject* blade = GameObject::Create("Blade", &root);
    saw->srSaw = blade->AddComponent<SpriteRenderer>();
    blade->AddComponent<CircleCollider>()->radius = 0.4f;
    blade->AddComponent<EnemySawSelf>();
}

void EnemyAssist(GameObject& root) {
    root.tag = "EnemyMissile";
    root.AddComponent<CircleCollider>()->radius = 0.9f;
    root.AddComponent<EnemyAssistCtril>();
}

class SawRearmTest : public BeamRig, public ::testing::WithParamInterface<RearmCase> {};
class SawTest : public BeamRig {};

TEST_P(SawRearmTest, TargetOnTheWeaponIsHitAboutEveryTenthNeverSooner) {
    const RearmCase& c = GetParam();
    HitLog* target =
        c.enemyWeapon ? ArmPlayer(c.target, c.weaponTag) : Target("Enemy", c.target, c.weaponTag);
    // The slot is set before the weapon starts up, so its parts carry the tag PlayerMissile4 that
    // the target listens for. The enemy builders here have no slot index and are left as they are.
    Instantiate(c.build, nullptr, [](GameObject& root) {
        if (auto* index = root.GetComponent<TurretIndex>()) index->i_myEquippedIndex = 4;
    });
    const double start = Time::time;
    // 1.2 s is 40 frames. Even with a first hit as late as 0.06 s and the longest allowed gap of
    // 0.16 s, the seventh hit comes at 0.06 + 6 * 0.16 = 1.02 s.
    Step(static_cast<int>(1.2f / kFrame), kFrame);
    ASSERT_GE(target->times.size(), 7u);
    EXPECT_LT(target->times.front() - start, 2 * kFrame);
    for (double gap : Gaps(target->times)) {
        EXPECT_GE(gap, 0.1 - 1e-6);
        EXPECT_LE(gap, 0.1 + 2 * kFrame + 1e-6);  // the rearm, then the next trigger step
    }
    if (c.enemyWeapon) {
        EXPECT_LT(player->f_myHP, 10000);  // each enter is a hit on the ship
    }
    if (std::string(c.name) == "PlayerStayLazor") {
        EXPECT_EQ(Played(WeaponSounds::Kind::StayLazorHit), target->times.size());
    }
}

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits. The test body also compares it to pick out the steady beam.
INSTANTIATE_TEST_SUITE_P(
    Weapons, SawRearmTest,
    ::testing::Values(
        RearmCase{"PlayerSaw", false, {0, 0.35f}, "PlayerMissile4", &WeaponTemplates::PlayerTurretSaw},
        RearmCase{
            "PlayerStayLazor", false, {0, 2}, "PlayerMissile4", &WeaponTemplates::PlayerTurretStayLazor},
        RearmCase{"PlayerAssist", false, {0.8f, 0}, "PlayerAssist", &PlayerShipTemplate::Build},
        RearmCase{"EnemySaw", true, {0, 0}, "EnemyMissile", &EnemySaw},
        RearmCase{"EnemyAssist", true, {0.5f, 0}, "EnemyMissile", &EnemyAssist}),
    [](const ::testing::TestParamInfo<RearmCase>& info) { return std::string(info.param.name); });

TEST_F(SawTest, SawPlaysItsLoopWhileItExists) {
    GameObject* saw = Instantiate(&WeaponTemplates::PlayerTurretSaw);
    EXPECT_EQ(Played(WeaponSounds::Kind::LoopSawPlay), 1u);
    // Hiding the saw is enough to stop the loop; it need not be destroyed.
    saw->SetActive(false);
    EXPECT_EQ(Played(WeaponSounds::Kind::LoopSawStop), 1u);
}

TEST_F(SawTest, EnemySawHitsWithTheTurretDamageFromThreeTenthsOn) {
    ArmPlayer({0, 0});
    GameObject* saw = Instantiate(&EnemySaw);
    auto* self = saw->GetComponentInChildren<EnemySawSelf>();
    // Set before the first step, so the hit in that step takes 2 and not the turret's 7.
    self->f_dmg = 2;  // the template's value until the turret's arrives
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(player->f_myHP, 10000 - 2);
    // Eleven frames have now passed, 11 * 0.03 = 0.33 s, just beyond the 0.3 s at which the blade
    // takes over the turret's damage.
    Step(10, kFrame);  // 0.33 s
    EXPECT_FLOAT_EQ(self->f_dmg, 7);
    EXPECT_EQ(saw->GetComponent<EnemyTurretSaw>()->f_enemyMissileDMG, 7);
}
}  // namespace
