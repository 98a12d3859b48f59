#pragma once
// Shared handling of a beam or blade object, used by the player's and the enemies' beam weapons.
#include <string_view>

class Component;
class SpriteRenderer;

namespace BeamParts {
/// A flash fades out over kFadeSeconds after kFadeDelay.
inline constexpr float kFadeDelay = 0.1f;
inline constexpr float kFadeSeconds = 0.5f;

/// Drawn length of a steady beam for a length level.
inline float SteadyLength(int level) {
    return static_cast<float>(level) * 0.1f + 1;
}

/// Tags the object that carries the sprite (a null sprite is ignored).
void Tag(SpriteRenderer* sprite, std::string_view tag);
/// White at alpha 0: invisible until its first flash.
void Hide(SpriteRenderer* sprite);
/// Activates the object, shows it opaque white and fades it out (kFadeSeconds after kFadeDelay).
void Flash(SpriteRenderer* sprite);
/// The same flash on a beam that stays active from its template: only its colour changes.
void FlashInPlace(SpriteRenderer* sprite);
/// Switches the box collider on the sprite's object.
void SetBox(SpriteRenderer* sprite, bool on);
/// The starting beat of the steady beam's pulse: opaque white, scale to 1 over 0.35 s and alpha to
/// 0.85 over 0.4 s, then `next` on `owner` if it still exists.
void PulseDim(SpriteRenderer* sprite, Component* owner, void (*next)(Component*));
/// The second beat: scale (1, 1, 0), alpha to 1 over 0.5 s after 0.5 s (then `next` on `owner` if it still
/// exists), scale to 1.02.
void PulseBright(SpriteRenderer* sprite, Component* owner, void (*next)(Component*));
}  // namespace BeamParts
