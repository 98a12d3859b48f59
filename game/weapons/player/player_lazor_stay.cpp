/*
 * Keeps a steady beam tagged, sized and pulsing while the turret is enabled. Setting starts the
 * loop sound and the first dimming; each fade passes on a callback that starts the opposite one,
 * so the pulse has no end of its own and OnDisable has to kill it.
 */
#include "game/weapons/player/player_lazor_stay.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/turret_index.h"
#include "game/weapons/weapon_sounds.h"

void PlayerLazorStay::OnEnable() {
    Setting();
}

void PlayerLazorStay::OnDisable() {
    WeaponSounds::Play(WeaponSounds::Kind::LoopLazorStop);
    // The pulse would otherwise keep running on the hidden beam and double up at the next activation.
    if (SpriteRenderer* beam = srLazor.get()) Tweens::Kill(beam->gameObject);
}

void PlayerLazorStay::Setting() {
    SpriteRenderer* beam = srLazor.get();
    const int slot = turretIndex ? turretIndex->i_myEquippedIndex : -1;
    BeamParts::Tag(beam, Tags::PlayerMissile(slot));
    // The length is worked out only here, so a new lvTemp shows once Setting runs again.
    if (beam) beam->size = {kWidth, LengthFor(lvTemp)};
    WeaponSounds::Play(WeaponSounds::Kind::LoopLazorPlay);
    LazorFadeOff();
}

void PlayerLazorStay::LazorFadeOff() {
    BeamParts::PulseDim(srLazor.get(), this,
                        [](Component* c) { static_cast<PlayerLazorStay*>(c)->LazorFadeOn(); });
}

void PlayerLazorStay::LazorFadeOn() {
    BeamParts::PulseBright(srLazor.get(), this,
                           [](Component* c) { static_cast<PlayerLazorStay*>(c)->LazorFadeOff(); });
}
