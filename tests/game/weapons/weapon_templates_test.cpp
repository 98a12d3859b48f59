/*
 * Builds objects from the shipped weapon and enemy ship templates and checks that they are wired
 * well enough to work in a battle. Some tests only inspect the built parts: component kinds, tags,
 * pool sizes and slots. Others run the world, fire a mounted twin gun, or show a roster ship and
 * hit it. For those the order counts: pools and roster are filled first, slot, name and hit points
 * are set before start-up, and a few steps pass before anything is checked.
 */
#include <gtest/gtest.h>

#include "game/config/weapon_tuning.h"
#include "game/saved/turret_type.h"
#include "game/scenes/enemy_ship_template.h"
#include "game/scenes/weapon_templates.h"
#include "game/weapons/player/turret_0.h"
#include "game/weapons/player/turret_big.h"
#include "game/weapons/player/turret_dual.h"
#include "game/weapons/player/turret_emp.h"
#include "game/weapons/player/turret_missile.h"
#include "game/weapons/player/turret_triple.h"
#include "game/weapons/turret_index.h"
#include "tests/game/weapons/battle_rig.h"

namespace {
class WeaponTemplatesTest : public BattleRig {};

template <typename T>
bool Has(GameObject* o) {
    return o->GetComponent<T>() != nullptr;
}

TEST_F(WeaponTemplatesTest, OnePlayerTurretPerKindInTypeOrder) {
    auto turrets = WeaponTemplates::PlayerTurrets();
    ASSERT_EQ(turrets.size(), static_cast<std::size_t>(TurretType::kCount));
    std::vector<GameObject*> built;
    for (const Template& t : turrets) {
        // Hiding each turret before start-up keeps it inert, so only what the template itself
        // built is inspected.
        GameObject* o = Instantiate(t, nullptr, [](GameObject& root) { root.SetActive(false); });
        ASSERT_TRUE(Has<TurretIndex>(o)) << o->name;
        ASSERT_NE(o->GetComponent<SpriteRenderer>(), nullptr);
        built.push_back(o);
    }
    EXPECT_TRUE(Has<Turret0>(built[0]));
    EXPECT_TRUE(Has<TurretDual>(built[1]));
    // Types 2 to 5 are the beams and the saw, which fire no pooled shots and so must not carry the
    // gun base class.
    for (int beamOrSaw : {2, 3, 4, 5})
        EXPECT_FALSE(Has<GunTurret>(built[static_cast<std::size_t>(beamOrSaw)]));
    EXPECT_TRUE(Has<TurretTriple>(built[6]));
    EXPECT_TRUE(Has<TurretEMP>(built[7]));
    EXPECT_TRUE(Has<TurretMissile>(built[8]));
    EXPECT_TRUE(Has<TurretBIG>(built[9]));
    for (std::size_t type = 0; type < built.size(); ++type) {
        // Looking up the base class finds whichever gun kind is attached. The beam and saw entries
        // yield null and are skipped.
        if (auto* gun = built[type]->GetComponent<GunTurret>()) {
            SCOPED_TRACE(built[type]->name);
            // A gun reports its own type number, which has to equal its place in the list. Moving
            // a template in the list without changing that number fails here.
            EXPECT_EQ(gun->TurretTypeIndex(), static_cast<int>(type));
        }
    }
}

TEST_F(WeaponTemplatesTest, MountedTwinGunFansItsBarrelsOutward) {
    WeaponTemplates::FillPools(*pools, pools->gameObject);
    GameObject* turret = Instantiate(&WeaponTemplates::PlayerTurretDual, nullptr, [](GameObject& root) {
        root.transform.localPosition = {0, 1, 0};
        root.GetComponent<TurretIndex>()->i_myEquippedIndex = 6;
    });
    // These steps let the turret start up while the battle flag is still off, so the shots counted
    // below come from the single step after the flag is set.
    Step(10);
    battle->isGameStart = true;
    Step(1);
    std::vector<GameObject*> shots;
    for (const Ref<GameObject>& o : pools->pool_playerMissileNormal.Items())
        if (o->activeSelf()) shots.push_back(o.get());
    ASSERT_EQ(shots.size(), 2u) << "fires on the first frame of the battle";
    // The left barrel is served first, so entry 0 is the left shot. It should drift left and up
    // and the other one right.
    Vector3 l0 = shots[0]->transform.position(), r0 = shots[1]->transform.position();
    Step(1);
    Vector3 dl = shots[0]->transform.position() - l0, dr = shots[1]->transform.position() - r0;
    EXPECT_LT(dl.x, 0);
    EXPECT_GT(dr.x, 0);
    EXPECT_GT(dl.y, 0);
    EXPECT_EQ(shots[0]->tag, "PlayerMissile6");
    (void)turret;
}

TEST_F(WeaponTemplatesTest, PoolsAreFilledFromTheTuningAndEMPShotsCarryAStunArea) {
    WeaponTemplates::FillPools(*pools, pools->gameObject);
    const WeaponTuning& t = WeaponTuning::Get();
    EXPECT_EQ(pools->pool_playerMissileNormal.Size(), static_cast<std::size_t>(t.playerNormal.poolSize));
    EXPECT_EQ(pools->pool_EnemyMissieNormal.Size(), static_cast<std::size_t>(t.enemyNormal.poolSize));
    EXPECT_EQ(pools->pool_EnemyDestroy.Size(), static_cast<std::size_t>(t.enemyDestroyPoolSize));
    // The entries of a pool are copies of one template, so looking at the first is enough.
    GameObject* emp = pools->pool_playerMissilEMP.Items()[0].get();
    ASSERT_NE(emp->FindChild("Stun"), nullptr);
    // The stun area has a tag of its own, different for each side, so a ship can tell it from the
    // shot that carries it.
    EXPECT_EQ(emp->FindChild("Stun")->tag, "EMP");
    EXPECT_EQ(pools->pool_EnemyMissilEMP.Items()[0]->FindChild("Stun")->tag, "EnemyEMP");
    EXPECT_EQ(pools->pool_EnemyMissieNormal.Items()[0]->tag, "EnemyMissile");
}

TEST_F(WeaponTemplatesTest, RosterOfHiddenShipsWithOneToThreeSlots) {
    int count = EnemyShipTemplate::BuildRoster(*roster, roster->gameObject);
    ASSERT_EQ(count, 9);
    EXPECT_EQ(roster->go_flag.size(), 18u);
    for (int i = 0; i < count; ++i) {
        GameObject* ship = roster->go_enemy[static_cast<std::size_t>(i)].get();
        SCOPED_TRACE(i);
        EXPECT_FALSE(ship->activeSelf());
        EXPECT_EQ(ship->tag, "Enemy");
        auto* spawner = ship->GetComponent<EnemyTurretSpawner>();
        ASSERT_NE(spawner, nullptr);
        EXPECT_GE(spawner->tr_slot.size(), static_cast<std::size_t>(EnemyShipTemplate::kMinSlots));
        EXPECT_LE(spawner->tr_slot.size(), static_cast<std::size_t>(EnemyShipTemplate::kMaxSlots));
        // No turret has been mounted yet, so every slot still counts as free.
        EXPECT_EQ(spawner->FreeSlots().size(), spawner->tr_slot.size());
        auto* status = ship->GetComponent<EnemyStatus>();
        EXPECT_TRUE(status->spr_HPBar && status->spr_HPDMG && status->go_endPos && status->tr_flagPos);
        EXPECT_EQ(status->enemyMoveAuto.get(), ship->GetComponent<EnemyMoveAuto>());
    }
}

TEST_F(WeaponTemplatesTest, ShownTemplateShipSetsUpItsFlagAndNameAndTakesHits) {
    WeaponData::Fallback().f_turretDMG[2] = 30;
    EnemyShipTemplate::BuildRoster(*roster, roster->gameObject);
    EnemyStatus* status = roster->go_enemy[0]->GetComponent<EnemyStatus>();
    // Name, flag and hit points are given while the ship is hidden, because its set-up turns them
    // into the label and the flag object checked below.
    status->str_Name = "User111";
    status->i_flagIndex = 4;
    status->f_hp = 90;
    PlacePlayer(status->transform().position());
    roster->gameObject->SetActive(true);  // its own setup would redraw; stop it
    // The cancel has to follow the activation, which is what queues the roster's own setup. The
    // ships are then shown directly.
    roster->CancelInvoke();
    roster->EnemySetActiveTrue();
    Step(7);
    ASSERT_TRUE(status->isLive);
    EXPECT_EQ(status->text_userName->text, "User111");
    ASSERT_EQ(status->tr_flagPos->children().size(), 1u);
    EXPECT_EQ(status->tr_flagPos->children()[0]->name, "Flag4");
    // The number ending the tag selects the damage entry: PlayerMissile2 takes f_turretDMG[2], so
    // 90 - 30 leaves 60.
    status->OnTriggerEnter(Toucher("PlayerMissile2"));
    EXPECT_FLOAT_EQ(status->f_hp, 60);
}
TEST_F(WeaponTemplatesTest, PlayerShotFliesIntoAnEnemyThroughTheTriggerStep) {
    WeaponData::Fallback().f_turretDMG[1] = 25;
    WeaponTemplates::FillPools(*pools, pools->gameObject);
    EnemyShipTemplate::BuildRoster(*roster, roster->gameObject);
    EnemyStatus* status = roster->go_enemy[0]->GetComponent<EnemyStatus>();
    status->f_hp = 100;
    Vector3 ship = status->transform().position();
    PlacePlayer({ship.x, ship.y - 3});
    roster->gameObject->SetActive(true);
    roster->CancelInvoke();
    roster->EnemySetActiveTrue();
    Step(7);
    status->enemyMoveAuto->CancelInvoke();  // keep it where the shot will arrive
    // The shot starts two units below the ship with no turn, which means it flies straight up into
    // it.
    GameObject* shot = pools->pool_playerMissileNormal.Get({ship.x, ship.y - 2}, 0);
    // A shot fetched straight from the pool has no slot tag from a gun, so it is set by hand to
    // select the damage of 25.
    shot->tag = "PlayerMissile1";
    Step(30);
    // 100 - 25 = 75 exactly, so over all 30 steps the shot counted as a single hit.
    EXPECT_FLOAT_EQ(status->f_hp, 75);
    EXPECT_TRUE(shot->GetComponent<MissileMove>()->isExplosionOnce);
}
}  // namespace
