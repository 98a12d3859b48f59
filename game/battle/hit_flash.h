#pragma once
// A ship's hull turning white for a moment when it loses hit points: a white silhouette of the hull
// drawn over it, full for two frames and then fading over three, and a small spark where the hit met
// it. A hit that takes nothing (an enemy out of the player's reach) shows neither: a grey "no damage"
// ring pings on the hull's edge instead, with a few dull sparks. Under reduced motion the silhouette
// does not show and the ring fades in place without sparks.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class ParticleSystem;
class SpriteRenderer;
struct HitEvent;

class HitFlash : public Component {
  public:
    static constexpr int kFullFrames = 2;
    static constexpr int kFadeFrames = 3;
    static constexpr int kFlashFrames = kFullFrames + kFadeFrames;
    static constexpr float kFlashAlpha = 0.95f;
    static constexpr float kBlockedSeconds = 0.3f;

    Ref<SpriteRenderer> spr_flash;     ///< the hull's white silhouette, off between hits
    Ref<ParticleSystem> ptcl_spark;    ///< a burst placed where the hit came from
    Ref<SpriteRenderer> spr_blocked;   ///< the "no damage" ring, off between such hits
    Ref<ParticleSystem> ptcl_blocked;  ///< its dull sparks

    /// Shows what `hit` did: the flash and spark for a damaging hit, the "no damage" ring otherwise.
    /// `radius` is the hull's, where the spark or ring sits.
    void OnHit(const HitEvent& hit, float radius);
    /// Whitens the hull.
    void Flash();
    /// Plays the spark on the hull's edge towards the world point `from` (at `radius` from the centre).
    void SparkToward(Vector3 from, float radius);
    /// Pings the "no damage" ring on the hull's edge towards `from` (the centre when unknown).
    void Blocked(Vector3 from, bool fromKnown, float radius);
    /// Frames the silhouette still shows.
    int framesLeft() const { return framesLeft_; }
    /// Seconds the "no damage" ring still shows.
    float blockedLeft() const { return blockedLeft_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    Vector3 EdgeToward(Vector3 from, float radius) const;

    int framesLeft_ = 0;
    float blockedLeft_ = 0;
    Color blockedColor_ = Color::Hex(0xC9D2E3, 0.9f);
};
