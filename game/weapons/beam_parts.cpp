/*
 * Drives the look and the box collider of a beam through its sprite, and ignores a null sprite
 * throughout. Flashes and pulses set the starting colour or scale at once and leave the rest to
 * tweens, and the pulse beats call back so that a caller can chain them.
 */
#include "game/weapons/beam_parts.h"

#include <string>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace BeamParts {
void Tag(SpriteRenderer* sprite, std::string_view tag) {
    if (sprite) sprite->gameObject->tag = std::string(tag);
}

void Hide(SpriteRenderer* sprite) {
    if (sprite) sprite->color = Color::White().WithAlpha(0);
}

void Flash(SpriteRenderer* sprite) {
    if (!sprite) return;
    // The object is activated before the fade is attached to it.
    sprite->gameObject->SetActive(true);
    FlashInPlace(sprite);
}

void FlashInPlace(SpriteRenderer* sprite) {
    if (!sprite) return;
    sprite->color = Color::White();
    Tweens::Alpha(sprite->gameObject, &sprite->color, 0, kFadeSeconds).Delay(kFadeDelay);
}

void SetBox(SpriteRenderer* sprite, bool on) {
    if (!sprite) return;
    // A sprite object without a box collider is left as it is.
    if (auto* box = sprite->gameObject->GetComponent<BoxCollider>()) box->SetEnabled(on);
}

void PulseDim(SpriteRenderer* sprite, Component* owner, void (*next)(Component*)) {
    if (!sprite) return;
    sprite->color = Color::White();
    Tweens::Scale(sprite->gameObject->transform, 1.0f, 0.35f);
    // The callback hangs on the longer tween, 0.4 s against 0.35 s, so the scale has settled when
    // the next beat starts.
    Tweens::Alpha(sprite->gameObject, &sprite->color, 0.85f, 0.4f)
        .OnComplete([ref = Ref<Component>(owner), next] {
            if (Component* c = ref.get()) next(c);
        });
}

void PulseBright(SpriteRenderer* sprite, Component* owner, void (*next)(Component*)) {
    if (!sprite) return;
    Transform& t = sprite->gameObject->transform;
    t.localScale = {1, 1, 0};
    // Delay and fade add up to 1 s before the callback, while the scale tween below takes 0.5 s.
    Tweens::Alpha(sprite->gameObject, &sprite->color, 1.0f, 0.5f)
        .Delay(0.5f)
        .OnComplete([ref = Ref<Component>(owner), next] {
            if (Component* c = ref.get()) next(c);
        });
    Tweens::Scale(t, 1.02f, 0.5f);
}
}  // namespace BeamParts
