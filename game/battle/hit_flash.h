#pragma once
// A ship's hull turning white for a moment when it loses hit points: a white silhouette of the hull
// drawn over it for two frames, and a small spark where a beam or blade met it. The silhouette does
// not show under reduced motion.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class ParticleSystem;
class SpriteRenderer;

class HitFlash : public Component {
  public:
    static constexpr int kFlashFrames = 2;

    Ref<SpriteRenderer> spr_flash;   ///< the hull's white silhouette, off between hits
    Ref<ParticleSystem> ptcl_spark;  ///< a burst placed where the hit came from

    /// Whitens the hull for two frames.
    void Flash();
    /// Plays the spark on the hull's edge towards the world point `from` (at `radius` from the centre).
    void SparkToward(Vector3 from, float radius);
    /// Frames the silhouette still shows.
    int framesLeft() const { return framesLeft_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    int framesLeft_ = 0;
};
