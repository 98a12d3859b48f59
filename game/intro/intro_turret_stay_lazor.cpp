/*
 * Switches the steady beam on and keeps it pulsing. Setting tags, sizes and shows the beam, then
 * begins the dimming half of the pulse; each half names the other as its follow-up.
 */
#include "game/intro/intro_turret_stay_lazor.h"

#include "engine/render/sprite_renderer.h"
#include "game/weapons/beam_parts.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/player/player_lazor_stay.h"

void IntroTurretStayLazor::ShootingStart() {
    Setting();
}

void IntroTurretStayLazor::Setting() {
    SpriteRenderer* beam = srLazor.get();
    if (!beam) return;
    // Tagged before it is shown, so its first contact already deals the second slot's damage, 1
    // point.
    BeamParts::Tag(beam, Tags::PlayerMissile(kBeamSlot));
    beam->size = {kWidth, PlayerLazorStay::LengthFor(lvTemp)};
    beam->gameObject->SetActive(true);
    LazorFadeOff();
}

void IntroTurretStayLazor::LazorFadeOff() {
    BeamParts::PulseDim(srLazor.get(), this,
                        [](Component* c) { static_cast<IntroTurretStayLazor*>(c)->LazorFadeOn(); });
}

void IntroTurretStayLazor::LazorFadeOn() {
    BeamParts::PulseBright(srLazor.get(), this,
                           [](Component* c) { static_cast<IntroTurretStayLazor*>(c)->LazorFadeOff(); });
}
