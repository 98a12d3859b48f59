#pragma once
// The laser: on its reload timer the beam flashes white and fades over 0.6 s; its collider is open for
// 0.3 s and closes at the first contact with an enemy ship, so one flash hits only the ships it reaches
// first.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class Collider;
class ParticleSystem;
class SpriteRenderer;
class TurretIndex;

// Shared handling of a beam or blade object, used by the player's and the enemies' beam weapons.
namespace BeamParts {
/// Tags the object that carries the sprite (a null sprite is ignored).
void Tag(SpriteRenderer* sprite, std::string_view tag);
/// White at alpha 0: invisible until its first flash.
void Hide(SpriteRenderer* sprite);
/// Activates the object, shows it opaque white and fades it out (0.5 s after a 0.1 s delay).
void Flash(SpriteRenderer* sprite);
/// The same flash on a beam that stays active from its template: only its colour changes.
void FlashInPlace(SpriteRenderer* sprite);
/// Switches the box collider on the sprite's object.
void SetBox(SpriteRenderer* sprite, bool on);
/// The starting beat of the steady beam's pulse: opaque white, scale to 1 over 0.35 s and alpha to
/// 0.85 over 0.4 s, then `next` on `owner`.
void PulseDim(SpriteRenderer* sprite, Component* owner, void (*next)(Component*));
/// The second beat: scale (1, 1, 0), alpha to 1 over 0.5 s after 0.5 s (then `next`), scale to 1.02.
void PulseBright(SpriteRenderer* sprite, Component* owner, void (*next)(Component*));
}  // namespace BeamParts

class TurretLazor : public Component {
  public:
    static constexpr float kColliderSeconds = 0.3f;
    static constexpr float kFadeDelay = 0.1f;
    static constexpr float kFadeSeconds = 0.5f;

    Ref<ParticleSystem> ptcl_fire;
    Ref<TurretIndex> turretIndex;
    Ref<SpriteRenderer> srLazor;  ///< beam sprite; its object carries a box trigger collider

    // State of the firing routine, readable by tests.
    float duration = 0;
    float total = 0;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;  ///< the beam names this turret as `alsoNotify`

    Routine ShootingStart();
    void Shooting();
    void ColliderON();
    void ColliderOff();

  private:
    bool tagged_ = false;
};
