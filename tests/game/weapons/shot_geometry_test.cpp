// Where shots start, read off the shipped ship and turret templates: every launch point of every
// turret kind in every spot, less the shot's radius, lies outside its own ship's hit circle; and
// the player's spots run clockwise without two mounted turrets overlapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "game/battle/enemy_turret_spawner.h"
#include "game/config/weapon_tuning.h"
#include "game/saved/turret_type.h"
#include "game/scenes/enemy_ship_template.h"
#include "game/scenes/enemy_turret_templates.h"
#include "game/scenes/player_ship_template.h"
#include "game/scenes/weapon_templates.h"
#include "tests/support/test_world.h"

namespace {
/// The radius a shot of turret `type` has when it leaves; 0 for the beam and saw kinds, which fire
/// no shot. Enemy missiles keep their grown size (twice the template's) from one flight to the next.
float ShotRadius(int type, bool enemy) {
    const WeaponTuning& t = WeaponTuning::Get();
    switch (*TurretType::KindOf(type)) {
        case TurretKind::Single:
        case TurretKind::Dual:
        case TurretKind::Triple:
            return enemy ? t.enemyNormal.radius : t.playerNormal.radius;
        case TurretKind::Big:
            return enemy ? t.enemyBig.radius : t.playerBig.radius;
        case TurretKind::Missile:
            return enemy ? 2 * t.enemyMissile.radius : t.playerMissile.radius;
        // An EMP shot leaves at a tenth of its size and arms later; its full radius is the strict bound.
        case TurretKind::EMP:
            return enemy ? t.enemyEMP.radius : t.playerEMP.radius;
        case TurretKind::Lazor:
        case TurretKind::StayLazor:
        case TurretKind::LazorDual:
        case TurretKind::Saw:
            return 0;
    }
    return 0;
}

/// World positions of the points a turret launches its shots from.
std::vector<Vector2> LaunchPoints(const GameObject& turret) {
    std::vector<Vector2> out;
    for (GameObject* part : turret.children())
        if (part->name.starts_with("Fire") || part->name == "MissileImg") {
            // The missile launcher's muzzle flash is not where its shot leaves: the waiting missile is.
            if (part->name == "Fire" && turret.FindChild("MissileImg")) continue;
            out.push_back(part->transform.position());
        }
    return out;
}

class ShotGeometry : public WorldTest {};

TEST_F(ShotGeometry, EveryEnemyShotStartsOutsideItsOwnHull) {
    const float hull = WeaponTuning::Get().enemyShipRadius;
    for (int slots = EnemyShipTemplate::kMinSlots; slots <= EnemyShipTemplate::kMaxSlots; ++slots) {
        GameObject* ship = Instantiate([slots](GameObject& root) { EnemyShipTemplate::Build(root, slots); },
                                       nullptr, [](GameObject& o) { o.SetActive(false); });
        EXPECT_EQ(ship->GetComponent<CircleCollider>()->radius, hull);
        auto* spawner = ship->GetComponent<EnemyTurretSpawner>();
        for (std::size_t s = 0; s < spawner->tr_slot.size(); ++s) {
            for (int type = 0; type < TurretType::kCount; ++type) {
                GameObject* turret =
                    Instantiate(EnemyTurretTemplates::All()[static_cast<std::size_t>(type)],
                                spawner->tr_slot[s].get(), [](GameObject& o) { o.SetActive(false); });
                const float shot = ShotRadius(type, true);
                for (Vector2 p : LaunchPoints(*turret)) {
                    SCOPED_TRACE("slots " + std::to_string(slots) + " slot " + std::to_string(s) + " type " +
                                 std::to_string(type));
                    if (shot > 0) {
                        EXPECT_GT(p.Length() - shot, hull);
                    }
                }
                Destroy(turret);
                World::FlushDestroys();
            }
        }
        Destroy(ship);
        World::FlushDestroys();
    }
}

TEST_F(ShotGeometry, EveryPlayerShotStartsOutsideThePlayersHitCircle) {
    GameObject* ship =
        Instantiate(&PlayerShipTemplate::Build, nullptr, [](GameObject& o) { o.SetActive(false); });
    EXPECT_EQ(ship->GetComponent<CircleCollider>()->radius, PlayerShipTemplate::kHitRadius);
    GameObject* body = ship->FindChild("Body");
    for (int spot = 0; spot < 8; ++spot) {
        for (int type = 0; type < TurretType::kCount; ++type) {
            GameObject* turret = Instantiate(WeaponTemplates::PlayerTurrets()[static_cast<std::size_t>(type)],
                                             body->FindChild("Spot" + std::to_string(spot)),
                                             [](GameObject& o) { o.SetActive(false); });
            const float shot = ShotRadius(type, false);
            for (Vector2 p : LaunchPoints(*turret)) {
                SCOPED_TRACE("spot " + std::to_string(spot) + " type " + std::to_string(type));
                if (shot > 0) {
                    EXPECT_GT(p.Length() - shot, PlayerShipTemplate::kHitRadius);
                }
            }
            Destroy(turret);
            World::FlushDestroys();
        }
    }
}

TEST_F(ShotGeometry, PlayerSpotsRunClockwiseAndMountedTurretsNeverOverlap) {
    // The ring turns 60 degrees clockwise per slot; fore and aft face up and down.
    for (int slot = 0; slot < 5; ++slot) {
        float step = PlayerShipTemplate::SpotHeading(slot) - PlayerShipTemplate::SpotHeading(slot + 1);
        if (step < 0) step += 360;
        EXPECT_FLOAT_EQ(step, 60) << "slot " << slot;
    }
    EXPECT_EQ(PlayerShipTemplate::SpotHeading(6), 90);
    EXPECT_EQ(PlayerShipTemplate::SpotHeading(7), 270);
    // A turret is drawn 0.6 across; its widest base (the heavy gun's) is 30 of the art's 96 pixels
    // in radius, centred on the spot: two spots closer than twice that draw one turret over another.
    const float base = 0.6f * 30 / 96;
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            EXPECT_GE(
                Vector2::Distance(PlayerShipTemplate::SpotPosition(a), PlayerShipTemplate::SpotPosition(b)),
                2 * base)
                << "spots " << a << " and " << b;
}
}  // namespace
