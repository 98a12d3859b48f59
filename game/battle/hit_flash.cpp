/*
 * Shows a white hull silhouette for a counted number of frames and places a spark on the hull's
 * edge. Flash sets the counter, Update runs it down and hides the silhouette at zero, and
 * OnDisable clears both.
 */
#include "game/battle/hit_flash.h"

#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/services/motion_prefs.h"

void HitFlash::Start() {
    // A flash begun before Start has a count above zero and is left showing.
    if (SpriteRenderer* white = spr_flash.get(); white && framesLeft_ == 0) white->SetEnabled(false);
}

void HitFlash::Flash() {
    if (MotionPrefs::Reduced()) return;
    SpriteRenderer* white = spr_flash.get();
    if (!white) return;
    white->SetEnabled(true);
    framesLeft_ = kFlashFrames;
}

void HitFlash::SparkToward(Vector3 from, float radius) {
    ParticleSystem* spark = ptcl_spark.get();
    if (!spark) return;
    const Vector3 centre = transform().position();
    Vector2 toward{from.x - centre.x, from.y - centre.y};
    const float length = toward.Length();
    // Scales the offset to `radius`: an offset of (3, 4) with radius 1 gives (0.6, 0.8). A point
    // almost at the centre has no usable direction, so the spark stays there.
    const Vector2 edge = length > 1e-4f ? toward * (radius / length) : Vector2{0, 0};
    Transform& at = spark->transform();
    at.SetPosition({centre.x + edge.x, centre.y + edge.y, 0});
    // The burst sprays back out of the hull, towards the attacker.
    if (length > 1e-4f) at.SetRotation(Mathf::Angle(toward));
    spark->Stop();
    spark->Play();
}

void HitFlash::Update() {
    if (framesLeft_ <= 0) return;
    if (--framesLeft_ == 0)
        if (SpriteRenderer* white = spr_flash.get()) white->SetEnabled(false);
}

void HitFlash::OnDisable() {
    framesLeft_ = 0;
    if (SpriteRenderer* white = spr_flash.get()) white->SetEnabled(false);
}
