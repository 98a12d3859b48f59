/*
 * Checks the contact damage of the assist enemy: its range for each stage, and that a touch takes
 * it from the player alone. The first test calls DMGSETTING by hand on an inactive object and
 * gathers the extremes of many draws. The second activates the object, which draws the damage
 * itself, and lets one frame of physics deliver the hit.
 */
#include <gtest/gtest.h>

#include "game/weapons/enemy/enemy_assist_ctril.h"
#include "tests/game/weapons/beam_rig.h"

namespace {
struct StageCase {
    int stage;
    int min, max;
};

class AssistEnemyTest : public BeamRig, public ::testing::WithParamInterface<StageCase> {};

TEST_P(AssistEnemyTest, DamageIsAWholeNumberDrawnFromTheStageRange) {
    const StageCase c = GetParam();
    BattleData::Fallback().i_selectLevel = c.stage;
    GameObject* o = GameObject::Create("Assist", nullptr, false);
    auto* assist = o->AddComponent<EnemyAssistCtril>();
    // Both start outside every range in the table, so the first draw replaces them.
    int lo = 1000, hi = -1;
    // The widest range, 40 to 69, holds 30 values; 400 draws make it very likely that both of its
    // ends turn up.
    for (int i = 0; i < 400; ++i) {
        assist->DMGSETTING();
        ASSERT_EQ(assist->f_DMG, static_cast<float>(static_cast<int>(assist->f_DMG)));
        lo = std::min(lo, static_cast<int>(assist->f_DMG));
        hi = std::max(hi, static_cast<int>(assist->f_DMG));
    }
    EXPECT_EQ(lo, c.min);
    EXPECT_EQ(hi, c.max);
}

// Stages below 1 give a fixed 10, and stage 9 draws from the same range as stage 5.
INSTANTIATE_TEST_SUITE_P(Stages, AssistEnemyTest,
                         ::testing::Values(StageCase{-1, 10, 10}, StageCase{0, 10, 10}, StageCase{1, 10, 14},
                                           StageCase{2, 16, 21}, StageCase{3, 20, 39}, StageCase{4, 30, 39},
                                           StageCase{5, 40, 69}, StageCase{9, 40, 69}));

class AssistEnemyHitTest : public BeamRig {};

TEST_F(AssistEnemyHitTest, DrawsAtActivationAndHitsOnlyThePlayer) {
    BattleData::Fallback().i_selectLevel = 2;
    ArmPlayer({0.5f, 0});
    HitLog* other = Target("Enemy", {-0.5f, 0}, "EnemyMissile");
    GameObject* o = GameObject::Create("Assist", nullptr, false);
    o->tag = "EnemyMissile";
    o->AddComponent<CircleCollider>()->radius = 0.9f;
    auto* assist = o->AddComponent<EnemyAssistCtril>();
    o->SetActive(true);
    EXPECT_GE(assist->f_DMG, 16);
    EXPECT_LE(assist->f_DMG, 21);
    // Both ships stand 0.5 from the centre, inside the 0.9 radius, so one frame brings both
    // contacts.
    Step(1, 0.03f);
    EXPECT_FLOAT_EQ(player->f_myHP, 10000 - assist->f_DMG);
    // The circle is switched off after the hit, so staying in touch costs the player nothing more.
    EXPECT_FALSE(assist->myCirCol2d->enabled());
    EXPECT_EQ(other->times.size(), 1u);  // the enemy ship sees the touch and takes nothing from it
}
}  // namespace
