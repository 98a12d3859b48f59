/*
 * Answers each hit on a ship with one of two effects. OnHit sends a hit in reach to the white
 * silhouette and the spark, and one out of reach to the ring and its dull sparks. Those calls only
 * start an effect and set its counter; Update runs the counters down, fades the sprites and
 * switches them off. The silhouette is counted in frames and the ring in seconds of game time.
 */
#include "game/battle/hit_flash.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/services/motion_prefs.h"
#include "game/weapons/hit_event.h"

namespace {
constexpr float kBlockedStartSize = 0.45f, kBlockedEndSize = 0.9f;
}

void HitFlash::Start() {
    // A hit can arrive before Start runs. The counter tests leave an effect that is already
    // showing alone instead of hiding it.
    if (SpriteRenderer* white = spr_flash.get(); white && framesLeft_ == 0) white->SetEnabled(false);
    if (SpriteRenderer* ring = spr_blocked.get(); ring && blockedLeft_ <= 0) {
        // The ring's own colour is kept as the full-strength one, because Update overwrites the
        // sprite's colour while fading.
        blockedColor_ = ring->color;
        ring->SetEnabled(false);
    }
}

void HitFlash::OnHit(const HitEvent& hit, float radius) {
    if (hit.inReach) {
        Flash();
        if (hit.from) SparkToward(*hit.from, radius);
    } else {
        // With no known source the centre is passed only as a placeholder; the false flag makes
        // Blocked use the ship's own position.
        Blocked(hit.from.value_or(transform().position()), hit.from.has_value(), radius);
    }
}

void HitFlash::Flash() {
    if (MotionPrefs::Reduced()) return;
    SpriteRenderer* white = spr_flash.get();
    if (!white) return;
    white->SetEnabled(true);
    white->color = white->color.WithAlpha(kFlashAlpha);
    framesLeft_ = kFlashFrames;
}

// Scales the offset to the source down or up to the radius: from {3, 4} with the centre at the
// origin and radius 1 gives {0.6, 0.8}. A source on the centre itself has no direction, so the
// point stays at the centre.
Vector3 HitFlash::EdgeToward(Vector3 from, float radius) const {
    const Vector3 centre = transform().position();
    Vector2 toward{from.x - centre.x, from.y - centre.y};
    const float length = toward.Length();
    const Vector2 edge = length > 1e-4f ? toward * (radius / length) : Vector2{0, 0};
    return {centre.x + edge.x, centre.y + edge.y, 0};
}

void HitFlash::SparkToward(Vector3 from, float radius) {
    ParticleSystem* spark = ptcl_spark.get();
    if (!spark) return;
    Transform& at = spark->transform();
    at.SetPosition(EdgeToward(from, radius));
    // The burst sprays back out of the hull, towards the attacker.
    const Vector3 centre = transform().position();
    if (Vector2 toward{from.x - centre.x, from.y - centre.y}; toward.Length() > 1e-4f)
        at.SetRotation(Mathf::Angle(toward));
    // Stopping first lets a new hit restart a burst that is still playing.
    spark->Stop();
    spark->Play();
}

void HitFlash::Blocked(Vector3 from, bool fromKnown, float radius) {
    const Vector3 where = fromKnown ? EdgeToward(from, radius) : transform().position();
    if (SpriteRenderer* ring = spr_blocked.get()) {
        ring->transform().SetPosition(where);
        ring->size = {kBlockedStartSize, kBlockedStartSize};
        ring->color = blockedColor_;
        ring->SetEnabled(true);
        blockedLeft_ = kBlockedSeconds;
    }
    // The ring above is already set by now, so reduced motion loses only the sparks.
    if (MotionPrefs::Reduced()) return;
    if (ParticleSystem* sparks = ptcl_blocked.get()) {
        sparks->transform().SetPosition(where);
        const Vector3 centre = transform().position();
        if (Vector2 toward{from.x - centre.x, from.y - centre.y}; fromKnown && toward.Length() > 1e-4f)
            sparks->transform().SetRotation(Mathf::Angle(toward));
        sparks->Stop();
        sparks->Play();
    }
}

void HitFlash::Update() {
    if (framesLeft_ > 0) {
        --framesLeft_;
        if (SpriteRenderer* white = spr_flash.get()) {
            if (framesLeft_ == 0)
                white->SetEnabled(false);
            else if (framesLeft_ <= kFadeFrames)
                white->color = white->color.WithAlpha(kFlashAlpha * framesLeft_ / (kFadeFrames + 1));
        }
    }
    if (blockedLeft_ > 0) {
        blockedLeft_ -= Time::deltaTime;  // a paused battle holds its ping, as it looks paused
        if (SpriteRenderer* ring = spr_blocked.get()) {
            if (blockedLeft_ <= 0) {
                ring->SetEnabled(false);
            } else {
                // t runs from 0 to 1 over the ring's life. With 0.15 s left it is 0.5: the size is
                // 0.675 and half the alpha remains.
                const float t = 1 - blockedLeft_ / kBlockedSeconds;
                const float size = MotionPrefs::Reduced()
                                       ? kBlockedStartSize
                                       : kBlockedStartSize + (kBlockedEndSize - kBlockedStartSize) * t;
                ring->size = {size, size};
                ring->color = blockedColor_.WithAlpha(blockedColor_.a * (1 - t));
            }
        }
    }
}

// Clearing the counters along with the sprites keeps an interrupted effect from resuming when the
// ship is enabled again.
void HitFlash::OnDisable() {
    framesLeft_ = 0;
    blockedLeft_ = 0;
    if (SpriteRenderer* white = spr_flash.get()) white->SetEnabled(false);
    if (SpriteRenderer* ring = spr_blocked.get()) ring->SetEnabled(false);
}
