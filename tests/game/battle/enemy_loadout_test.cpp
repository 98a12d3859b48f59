/*
 * Checks which turrets an enemy ship is given and what damage they carry. The table tests call the
 * stage and draw rules directly with fixed numbers, while the fixture tests fill real slots and
 * read each turret's type back from its object name. The stage is shared state on the roster and
 * the level sits on the ship's spawner, so both are set before a loadout is built. Ships start
 * hidden for that reason, and a test then shows the ship, applies a pattern or spawns a single
 * turret.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/log.h"
#include "game/battle/enemy_turret_spawner.h"
#include "game/saved/turret_type.h"
#include "game/scenes/enemy_ship_template.h"
#include "game/scenes/enemy_turret_templates.h"
#include "game/weapons/enemy/enemy_dmg_setting.h"
#include "game/weapons/enemy/enmey_turret_stay_lazor.h"
#include "tests/game/weapons/battle_rig.h"

namespace {
using Pattern = EnemyTurretSpawner::Pattern;

class EnemyLoadoutTest : public BattleRig {
  protected:
    void SetUp() override {
        BattleRig::SetUp();
        // The list is looked up by turret type, so the templates must go in by type order; a type
        // past its end has no template.
        for (const Template& t : EnemyTurretTemplates::All()) roster->go_turret.push_back(t);
    }

    /// A hidden six-slot enemy ship, its loadout not yet built.
    EnemyTurretSpawner* HiddenShip(int level = 1) {
        // The callback switches the ship off while it is being created, which leaves time to write
        // the level before showing the ship fills its slots.
        GameObject* ship =
            Instantiate(EnemyShipTemplate::ForIndex(2), nullptr, [](GameObject& o) { o.SetActive(false); });
        auto* spawner = ship->GetComponent<EnemyTurretSpawner>();
        spawner->i_turretLv = level;
        return spawner;
    }

    /// The turret in `slot`: its type from the template's name, -1 for an empty slot.
    static int TypeIn(GameObject* slot) {
        // Looks at the first child alone, whose name must begin with "EnemyTurret" and go on with
        // digits: "EnemyTurret7" gives 7. Text after the digits is ignored, but a name without a
        // number there makes std::stoi throw.
        if (slot->children().empty()) return -1;
        const std::string& name = slot->children()[0]->name;
        return std::stoi(name.substr(std::string("EnemyTurret").size()));
    }

    /// Over `rounds` rosters shown on `stage`, how often each type (-1: empty slot) was created.
    std::map<int, int> RosterLoadouts(int stage, int rounds) {
        roster->i_stage = stage;
        std::map<int, int> count;
        // The level runs through 1 to 5 with the round number and is written before
        // EnemySetActiveTrue, because showing the ships builds their loadouts. Empty slots are
        // counted under -1, so the counts add up to slots, not turrets.
        for (int r = 0; r < rounds; ++r) {
            EnemyShipTemplate::BuildRoster(*roster, nullptr);
            for (const Ref<GameObject>& ship : roster->go_enemy)
                ship->GetComponent<EnemyTurretSpawner>()->i_turretLv = 1 + r % 5;
            roster->EnemySetActiveTrue();
            for (const Ref<GameObject>& ship : roster->go_enemy) {
                auto* spawner = ship->GetComponent<EnemyTurretSpawner>();
                for (const Ref<GameObject>& slot : spawner->tr_slot) {
                    int type = TypeIn(slot.get());
                    ++count[type];
                    if (type >= 0) {
                        float dmg = slot->children()[0]->GetComponent<EnemyDMGSetting>()->DMG;
                        // Holds the damage stored on the created turret against the spawner's own
                        // rule for that type, so a turret left with its template's value is
                        // noticed.
                        EXPECT_FLOAT_EQ(dmg, spawner->turretDMGSetting(type)) << "type " << type;
                    }
                }
                Destroy(ship.get());
            }
            Step(1);
        }
        return count;
    }
};

// The rows sit close to the edges of the draw bands: at stage 3 a draw of 0.8 is still AllRandom
// and 0.82 is already AllTriple, so the edge lies between them. Stages 0 and -1 give None, which
// the tests below use to show a ship without turrets.
TEST(EnemyLoadoutTables, PatternByStageAndDraw) {
    struct Case {
        int stage;
        float r;
        Pattern pattern;
    } cases[] = {
        {1, 0.99f, Pattern::AllRandom}, {2, 0.92f, Pattern::AllRandom},  {2, 0.95f, Pattern::Lazor},
        {2, 0.98f, Pattern::Lazor},     {2, 0.99f, Pattern::Saw},        {3, 0.8f, Pattern::AllRandom},
        {3, 0.82f, Pattern::AllTriple}, {3, 0.88f, Pattern::Lazor},      {3, 0.93f, Pattern::Saw},
        {3, 1.0f, Pattern::ManyEMP},    {4, 0.75f, Pattern::AllRandom},  {4, 0.78f, Pattern::AllTriple},
        {4, 0.83f, Pattern::Lazor},     {5, 0.88f, Pattern::AllMissile}, {5, 0.93f, Pattern::ManyEMP},
        {6, 0.97f, Pattern::Power},     {0, 0.1f, Pattern::None},        {-1, 0.5f, Pattern::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnemyTurretSpawner::PatternForDraw(c.stage, c.r), c.pattern) << c.stage << " " << c.r;
}

// Within a stage the bound falls as the draw rises: at stage 1, 0.8 gives 4 and 0.81 gives 3. The
// bound is exclusive, since a bound of 8 goes with mixes that hold nothing above kEMP.
TEST(EnemyLoadoutTables, UpperBoundByStageAndDraw) {
    struct Case {
        int stage;
        float t;
        int high;
    } cases[] = {
        {1, 0.0f, 8}, {1, 0.05f, 7}, {1, 0.2f, 6}, {1, 0.3f, 5}, {1, 0.8f, 4}, {1, 0.81f, 3},
        {2, 0.1f, 8}, {2, 0.5f, 5},  {2, 0.7f, 3}, {3, 0.3f, 8}, {3, 0.7f, 5}, {3, 0.9f, 3},
        {4, 0.4f, 8}, {4, 0.6f, 7},  {5, 0.8f, 6}, {5, 0.9f, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnemyTurretSpawner::HighForDraw(c.stage, c.t), c.high) << c.stage << " " << c.t;
}

// A Big turret at level 4 and stage 4 does 5 * 4 + 60 = 80, the same sum the heavy-gun test below
// uses. The kNone and kCount rows pin down that a value that is no turret costs 0 instead of
// reading outside a table.
TEST(EnemyLoadoutTables, DamageByTypeLevelAndStage) {
    struct Case {
        int type, level, stage;
        float dmg;
    } cases[] = {
        {TurretType::kDual, 3, 5, 51},    {TurretType::kLazor, 3, 5, 21}, {TurretType::kSingle, 1, 1, 11},
        {TurretType::kEMP, 5, 2, 28},     {TurretType::kSaw, 2, 4, 16},   {TurretType::kBig, 4, 4, 80},
        {TurretType::kMissile, 1, 1, 35}, {TurretType::kNone, 3, 3, 0},   {TurretType::kCount, 3, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(EnemyTurretSpawner::DamageFor(c.type, c.level, c.stage), c.dmg) << c.type;
}

TEST_F(EnemyLoadoutTest, StageOneLeavesAboutOneSlotInFiveEmptyAndUsesTypesZeroToSeven) {
    std::map<int, int> count = RosterLoadouts(1, 60);
    int total = 0;
    for (auto [type, n] : count) {
        EXPECT_GE(type, -1);
        EXPECT_LE(type, TurretType::kEMP);
        total += n;
    }
    ASSERT_EQ(total, 60 * 18);  // nine ships of one, two and three slots
    // Of the 1080 slots, between 173 and 259 may be empty: a share of 0.2 with 0.04 to either
    // side.
    EXPECT_NEAR(static_cast<double>(count[-1]) / total, 0.2, 0.04);
    EXPECT_GT(count[TurretType::kSingle], count[TurretType::kSaw]) << "low types dominate";
}

TEST_F(EnemyLoadoutTest, StageFiveMixesStayWithinThreeToSevenEvenWhenTheLowestTypeIsAboveTheBound) {
    // Stage 5 draws a lowest type of 3 or 4 and an upper bound of 8, 7, 6 or 3: the draw with
    // lowest 4 and bound 3 must still give a kind the mix may hold.
    std::map<int, int> count;
    roster->i_stage = 5;
    for (int i = 0; i < 300; ++i) {
        EnemyTurretSpawner* spawner = HiddenShip();
        // Calls the random mix directly, so no other stage 5 pattern can slip its types into the
        // counts.
        spawner->TurretSpawnAllRandom();
        for (const Ref<GameObject>& slot : spawner->tr_slot) ++count[TypeIn(slot.get())];
        Destroy(spawner->gameObject);
        if (i % 50 == 49) Step(1);
    }
    for (auto [type, n] : count) {
        EXPECT_GE(type, TurretType::kStayLazor);
        EXPECT_LE(type, TurretType::kEMP);
    }
    EXPECT_GT(count[TurretType::kStayLazor], 0);
    EXPECT_GT(count[TurretType::kLazorDual], 0);
    // Looking up -1 adds that key with a count of 0 when it is absent, so this must stay after the
    // loop above, which would otherwise meet type -1 and fail.
    EXPECT_EQ(count[-1], 0) << "only the first stage leaves slots empty";
}

TEST_F(EnemyLoadoutTest, StageTwoLaserDrawPutsALaserOrSteadyLaserInEverySlot) {
    roster->i_stage = 2;
    std::map<int, int> count;
    for (int i = 0; i < 10; ++i) {
        EnemyTurretSpawner* spawner = HiddenShip(2);
        // The draw of 0.95 is one of the table's Lazor rows for stage 2, so the pattern is certain
        // and just the choice between the two lasers is left to chance.
        spawner->ApplyPattern(EnemyTurretSpawner::PatternForDraw(2, 0.95f));
        for (const Ref<GameObject>& slot : spawner->tr_slot) ++count[TypeIn(slot.get())];
    }
    // The size is checked before the lookups below, since operator[] would add a missing type and
    // make the size look right.
    EXPECT_EQ(count.size(), 2u);
    EXPECT_GT(count[TurretType::kLazor], 0);
    EXPECT_GT(count[TurretType::kStayLazor], 0);
}

TEST_F(EnemyLoadoutTest, StageFourHeavyDrawPutsAHeavyGunWithItsDamageInEverySlot) {
    roster->i_stage = 4;
    for (int level = 1; level <= 5; ++level) {
        EnemyTurretSpawner* spawner = HiddenShip(level);
        // At stage 4 a draw of 0.78 means AllTriple, which fills the slots with kBig. The expected
        // damage runs from 65 at level 1 to 85 at level 5.
        spawner->ApplyPattern(EnemyTurretSpawner::PatternForDraw(4, 0.78f));
        for (const Ref<GameObject>& slot : spawner->tr_slot) {
            ASSERT_EQ(TypeIn(slot.get()), TurretType::kBig);
            EXPECT_FLOAT_EQ(slot->children()[0]->GetComponent<EnemyDMGSetting>()->DMG, 5.0f * level + 60);
        }
    }
}

TEST_F(EnemyLoadoutTest, SteadyLaserLevelIsInPlaceBeforeItsStartUpSizesTheBeam) {
    roster->i_stage = 0;  // shown with an empty loadout, so the turret starts up at once
    EnemyTurretSpawner* spawner = HiddenShip();
    spawner->gameObject->SetActive(true);
    // Back to a real stage once the ship is active and still empty, so the spawns below work on a
    // running ship with a free slot 0.
    roster->i_stage = 1;
    std::map<int, int> levels;
    for (int i = 0; i < 400; ++i) {
        GameObject* turret = spawner->TurretSpawn(0, TurretType::kStayLazor);
        auto* lazor = turret->GetComponent<EnmeyTurretStayLazor>();
        ++levels[lazor->Level];
        // The beam's length is set from Level when the turret starts up.
        EXPECT_FLOAT_EQ(lazor->srLazor->size.y, lazor->Level * 0.1f + 1);
        Destroy(turret);
    }
    // Both ends of the range have to turn up in 400 spawns, so a level outside 2 to 8 fails as
    // surely as an end that is never drawn. The matching beam lengths are 1.2 and 1.8.
    EXPECT_EQ(levels.begin()->first, 2);
    EXPECT_EQ(levels.rbegin()->first, 8);
}

TEST_F(EnemyLoadoutTest, OnlyFreeSlotsAreFilledWhenAShipIsShownAgain) {
    roster->i_stage = 3;
    EnemyTurretSpawner* spawner = HiddenShip();
    // Any child makes a slot count as taken, even one that is no turret. TypeIn would throw on
    // this name, so the test compares object pointers instead.
    GameObject* kept = GameObject::Create("Kept", spawner->tr_slot[1].get());
    spawner->gameObject->SetActive(true);
    EXPECT_EQ(spawner->tr_slot[1]->children().size(), 1u);
    EXPECT_EQ(spawner->tr_slot[1]->children()[0], kept);
    EXPECT_TRUE(spawner->FreeSlots().empty());
    std::vector<GameObject*> first;
    for (const Ref<GameObject>& slot : spawner->tr_slot) first.push_back(slot->children()[0]);
    spawner->gameObject->SetActive(false);
    spawner->gameObject->SetActive(true);
    // The same pointers after hiding and showing prove that the turrets were kept, not destroyed
    // and replaced by equal ones.
    for (std::size_t s = 0; s < first.size(); ++s) {
        ASSERT_EQ(spawner->tr_slot[s]->children().size(), 1u);
        EXPECT_EQ(spawner->tr_slot[s]->children()[0], first[s]);
    }
}

TEST_F(EnemyLoadoutTest, UnknownStageOrMissingTemplateCreatesNothing) {
    roster->i_stage = 0;
    EnemyTurretSpawner* spawner = HiddenShip();
    spawner->gameObject->SetActive(true);
    EXPECT_EQ(spawner->FreeSlots().size(), spawner->tr_slot.size());
    // Leaves templates for types 0 to 4, so type 9 is past the end. That and -1 must both return
    // null and leave the slots free.
    roster->go_turret.resize(5);
    EXPECT_EQ(spawner->TurretSpawn(0, TurretType::kBig), nullptr);
    EXPECT_EQ(spawner->TurretSpawn(0, -1), nullptr);
    EXPECT_TRUE(Logger::CapturedContains("no enemy turret template for type 9"));
    EXPECT_EQ(spawner->FreeSlots().size(), spawner->tr_slot.size());
}
}  // namespace
