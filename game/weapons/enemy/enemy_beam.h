#pragma once
// A flash of an enemy laser beam: the muzzle effect plays, the beam flashes and its EnemyLazorSelf
// opens for one hit. The beam's damage is handed to its EnemyLazorSelf when the turret starts.
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/beam_parts.h"
#include "game/weapons/enemy/enemy_lazor_self.h"

namespace EnemyBeam {

/// The hit component on the beam's object, or null without a beam.
inline EnemyLazorSelf* SelfOf(SpriteRenderer* beam) {
    return beam ? beam->gameObject->GetComponent<EnemyLazorSelf>() : nullptr;
}

/// Plays the muzzle effect (if any), flashes the beam and opens its hit.
inline void FlashBeam(ParticleSystem* muzzle, SpriteRenderer* beam) {
    if (muzzle) muzzle->Play();
    BeamParts::Flash(beam);
    if (EnemyLazorSelf* self = SelfOf(beam)) self->ColliderOn();
}

/// Gives the beam's hit the turret's damage.
inline void GiveDamage(SpriteRenderer* beam, float damage) {
    if (EnemyLazorSelf* self = SelfOf(beam)) self->f_enemyMissileDMG = damage;
}

}  // namespace EnemyBeam
