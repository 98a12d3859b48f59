#pragma once
// Flight and explosion shared by every straight-flying shot. A shot moves by a fixed step in its own
// frame once per frame and is recycled once it leaves the arena; its first hit hides its body, plays
// its hit effect and returns it to its pool after the explosion has played.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/fx/particle_system.h"
#include "game/weapons/projectiles/arena_bounds.h"

namespace ProjectileFlight {

/// Moves the shot by `moveDir * moveSpeed` in its own frame (the scene decides where its bounds are).
inline void Step(Transform& t, Vector3 moveDir, float moveSpeed) {
    t.Translate(moveDir * moveSpeed, true);
}

/// One step; true when the shot is now outside the arena.
inline bool StepLeavesArena(Transform& t, Vector3 moveDir, float moveSpeed) {
    Step(t, moveDir, moveSpeed);
    return ArenaBounds::IsOutside(t.position());
}

/// Starts the explosion of `shot` unless it has already exploded: its routines stop, its body hides,
/// its hit effect plays and `Shot::DisableObject` runs after `seconds`.
template <class Shot>
void Explode(Shot& shot, float seconds) {
    if (shot.isExplosionOnce) return;
    shot.StopAllRoutines();
    shot.corShoot = {};
    shot.isExplosionOnce = true;
    if (GameObject* body = shot.go_missile.get()) body->SetActive(false);
    if (ParticleSystem* effect = shot.ptcl_hit.get()) effect->Play();
    shot.Invoke(&Shot::DisableObject, seconds);
}

}  // namespace ProjectileFlight
