/*
 * Mounts the player's single and twin laser templates in a battle that has not started, fires them
 * by calling Shooting, and steps time in small frames to see when the beam's collider opens and
 * closes. Targets in the beam's path log each contact, so a test can tell a beam closed by
 * touching something from one that ran out its time. The reload test leaves the firing to the
 * turret itself and switches the battle on halfway.
 */
#include <gtest/gtest.h>

#include "game/scenes/weapon_templates.h"
#include "game/weapons/player/turret_lazor.h"
#include "game/weapons/player/turret_lazor_dual.h"
#include "game/weapons/turret_index.h"
#include "tests/game/weapons/beam_rig.h"

namespace {
class BeamLazorTest : public BeamRig {
  protected:
    /// The laser template mounted in `slot` at the origin, pointing up; the battle has not started,
    /// so it fires only when told.
    GameObject* Mount(const Template& tmpl, int slot) {
        // The slot goes in through the setup callback because the beam's tag is derived from it:
        // slot 2 gives PlayerMissile2, the tag the targets listen for.
        return Instantiate(tmpl, nullptr, [slot](GameObject& root) {
            root.GetComponent<TurretIndex>()->i_myEquippedIndex = slot;
        });
    }
    static BoxCollider* Box(SpriteRenderer* beam) { return beam->gameObject->GetComponent<BoxCollider>(); }
    // Small enough to land on both sides of the 0.3 s limit: 9 frames make 0.27 s and 11 make 0.33
    // s.
    static constexpr float kFrame = 0.03f;
};

TEST_F(BeamLazorTest, BeamIsTaggedWithItsSlotAndHarmlessUntilTheFirstFlash) {
    auto* lazor = Mount(&WeaponTemplates::PlayerTurretLazor, 2)->GetComponent<TurretLazor>();
    // The target stands in the beam's path from the start, so an empty log means the collider was
    // closed, not that the beam missed.
    HitLog* enemy = Target("Enemy", {0, 3}, "PlayerMissile2");
    Step(20, kFrame);
    EXPECT_EQ(lazor->srLazor->gameObject->tag, "PlayerMissile2");
    EXPECT_EQ(lazor->srLazor->color.a, 0);
    EXPECT_TRUE(enemy->times.empty());
}

TEST_F(BeamLazorTest, ColliderIsOpenForExactlyThreeTenthsWhenNothingIsTouched) {
    auto* lazor = Mount(&WeaponTemplates::PlayerTurretLazor, 0)->GetComponent<TurretLazor>();
    lazor->Shooting();
    EXPECT_TRUE(lazor->srLazor->gameObject->activeSelf());
    EXPECT_EQ(lazor->srLazor->color.a, 1);
    EXPECT_EQ(Played(WeaponSounds::Kind::FireLazor), 1u);
    Step(9, kFrame);  // 0.27 s
    EXPECT_TRUE(Box(lazor->srLazor.get())->enabled());
    Step(2, kFrame);  // 0.33 s
    EXPECT_FALSE(Box(lazor->srLazor.get())->enabled());
    // The visible flash outlasts the collider and is gone by 0.6 s.
    EXPECT_GT(lazor->srLazor->color.a, 0);
    // 21 frames in all, 0.63 s after the shot.
    Step(10, kFrame);
    EXPECT_EQ(lazor->srLazor->color.a, 0);
}

TEST_F(BeamLazorTest, FirstContactClosesTheBeamSoALaterShipIsNotHurt) {
    auto* lazor = Mount(&WeaponTemplates::PlayerTurretLazor, 1)->GetComponent<TurretLazor>();
    HitLog* first = Target("Enemy", {0, 2}, "PlayerMissile1");
    HitLog* second = Target("Enemy", {0, 4}, "PlayerMissile1");
    // Hidden during the first contact; otherwise both ships would be hit in the same step, as in
    // the next test.
    second->gameObject->SetActive(false);
    lazor->Shooting();
    Step(3, kFrame);
    EXPECT_EQ(first->times.size(), 1u);
    EXPECT_FALSE(Box(lazor->srLazor.get())->enabled());
    second->gameObject->SetActive(true);  // reaches the beam 0.1 s after the first contact
    // Ends 7 frames, or 0.21 s, after the shot. An untouched beam would still be open then, so it
    // is the first contact that spares the second ship.
    Step(4, kFrame);
    EXPECT_TRUE(second->times.empty());
}

TEST_F(BeamLazorTest, OneFlashHitsEveryShipItReachesInTheSameStep) {
    auto* lazor = Mount(&WeaponTemplates::PlayerTurretLazor, 0)->GetComponent<TurretLazor>();
    HitLog* a = Target("Enemy", {0, 2}, "PlayerMissile0");
    HitLog* b = Target("Enemy", {0, 5}, "PlayerMissile0");
    lazor->Shooting();
    // Closing on the first contact must not cut off other contacts found in the same physics step,
    // so both ships log one hit.
    Step(3, kFrame);
    EXPECT_EQ(a->times.size(), 1u);
    EXPECT_EQ(b->times.size(), 1u);
}

TEST_F(BeamLazorTest, FiresOnItsReloadOnlyOnceTheBattleHasStarted) {
    auto* lazor = Mount(&WeaponTemplates::PlayerTurretLazor, 0)->GetComponent<TurretLazor>();
    EXPECT_FLOAT_EQ(lazor->duration, WeaponData::ReloadTime(2));
    // Two full reloads pass without a shot, since the battle has not started.
    StepSeconds(lazor->duration * 2);
    EXPECT_EQ(Played(WeaponSounds::Kind::FireLazor), 0u);
    battle->isGameStart = true;
    Step(2);  // more than `duration` has built up: fires at once
    EXPECT_EQ(Played(WeaponSounds::Kind::FireLazor), 1u);
}

TEST_F(BeamLazorTest, TwinLaserContactOfEitherBeamClosesBoth) {
    auto* twin = Mount(&WeaponTemplates::PlayerTurretLazorDual, 3)->GetComponent<TurretLazorDual>();
    EXPECT_EQ(twin->srLazorL->gameObject->tag, "PlayerMissile3");
    EXPECT_EQ(twin->srLazorR->gameObject->tag, "PlayerMissile3");
    Vector3 left = twin->srLazorL->transform().position();
    // With radius 0.15 the circle runs from 0.35 to 0.05 left of the left beam's centre, so it
    // overlaps that beam's outer half and stays clear of the right one.
    HitLog* enemy = Target("Enemy", {left.x - 0.2f, 3}, "PlayerMissile3", 0.15f);  // only the left beam
    twin->Shooting();
    EXPECT_EQ(twin->srLazorR->color.a, 1);
    // At 0.09 s neither beam has reached its 0.3 s limit, so the right one can only have been
    // closed by the left one's contact.
    Step(3, kFrame);
    EXPECT_EQ(enemy->times.size(), 1u);
    EXPECT_FALSE(Box(twin->srLazorL.get())->enabled());
    EXPECT_FALSE(Box(twin->srLazorR.get())->enabled());
}
}  // namespace
