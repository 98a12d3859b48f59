/*
 * Plays a ship's explosion each time its object is enabled: OnEnable opens the flash and ring
 * through Spread, restarts the debris and kicks the camera. Tint recolours debris and ring
 * separately from that. Each sprite or particle reference may be empty and is then skipped.
 */
#include "game/battle/explosion_fx.h"

#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/battle/camera_shake.h"
#include "game/services/motion_prefs.h"

namespace {
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// Opens `sprite` from a fifth of `size` to `size` while it fades out over `seconds`.
void Spread(SpriteRenderer& sprite, float size, float alpha, float seconds) {
    GameObject* o = sprite.gameObject;
    // Tweens left from an earlier showing would otherwise keep driving the same scale and alpha.
    Tweens::Kill(o);
    o->SetActive(true);
    sprite.size = {size, size};
    o->transform.localScale = {0.2f, 0.2f, 1};
    sprite.color.a = alpha;
    Tweens::Scale(o->transform, {1, 1, 1}, seconds).SetEase(Ease::OutQuad);
    // The fade can outlast the object, so the callback holds a Ref and checks it.
    Ref<GameObject> hide = o;
    Tweens::Alpha(o, &sprite.color, 0, seconds).OnComplete([hide] {
        if (GameObject* g = hide.get()) g->SetActive(false);
    });
}
}  // namespace

void ExplosionFx::Tint(Color warm) {
    if (ParticleSystem* debris = ptcl_debris.get()) {
        debris->colorStart = Mix(Color::White(), warm, 0.35f);
        debris->colorEnd = warm.WithAlpha(0);
    }
    // The ring keeps its own alpha, because Spread is what fades it.
    if (SpriteRenderer* ring = spr_ring.get()) ring->color = Color(warm.r, warm.g, warm.b, ring->color.a);
}

void ExplosionFx::OnEnable() {
    const bool reduced = MotionPrefs::Reduced();
    if (SpriteRenderer* flash = spr_flash.get()) {
        if (reduced)
            flash->gameObject->SetActive(false);
        else
            Spread(*flash, flashSize, 1, kFlashSeconds);
    }
    if (SpriteRenderer* ring = spr_ring.get()) Spread(*ring, ringSize, 0.9f, kRingSeconds);
    if (ParticleSystem* debris = ptcl_debris.get()) {
        debris->Clear();
        debris->Play();
    }
    CameraShake::Kick(shakeStrength, shakeSeconds);
}
