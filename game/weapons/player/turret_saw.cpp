/*
 * Marks the blade with the player-missile tag of its ship slot when the saw is enabled, and
 * requests the looping saw sound for as long as it stays enabled.
 */
#include "game/weapons/player/turret_saw.h"

#include "engine/render/sprite_renderer.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/player/turret_lazor.h"
#include "game/weapons/turret_index.h"
#include "game/weapons/weapon_sounds.h"

void TurretSaw::OnEnable() {
    // TurretIndex also starts at -1, so a missing index and an unassigned one give the same tag.
    const int slot = turretIndex ? turretIndex->i_myEquippedIndex : -1;
    BeamParts::Tag(srSaw.get(), Tags::PlayerMissile(slot));
    WeaponSounds::Play(WeaponSounds::Kind::LoopSawPlay);
}

void TurretSaw::OnDisable() {
    WeaponSounds::Play(WeaponSounds::Kind::LoopSawStop);
}
