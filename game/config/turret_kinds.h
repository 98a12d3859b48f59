#pragma once
// What sets each turret kind apart as data, one record per kind: its name, how many muzzles and beams
// its geometry has, the projectiles its two sides fire (none for the beams and the saw), and the damage
// rule of the enemy's turret of that kind. The record is a switch with no default, so a new kind stops
// the build here until it is filled in; the other places that tell kinds apart (the turret art, both
// sides' templates) switch or list the same way.
#include "game/config/weapon_tuning.h"
#include "game/saved/turret_type.h"

/// An enemy turret's damage: perLevel x its level + perStage x the stage + base.
struct EnemyDamageRule {
    int perLevel = 0;
    int perStage = 0;
    int base = 0;
    float For(int level, int stage) const {
        return static_cast<float>(perLevel * level + perStage * stage + base);
    }
};

struct TurretKindRecord {
    const char* name;  ///< in logs and tests
    int muzzles;       ///< points its shots leave from (the saw: where its blade spins)
    int beams;         ///< beams it draws
    ProjectileTuning WeaponTuning::*playerShot;  ///< the player's projectile; nullptr for a beam or a blade
    ProjectileTuning WeaponTuning::*enemyShot;   ///< the enemy's projectile; nullptr for a beam or a blade
    EnemyDamageRule enemyDamage;
};

namespace TurretKinds {
const TurretKindRecord& Of(TurretKind kind);
}  // namespace TurretKinds
