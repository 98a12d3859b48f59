/*
 * Keeps a strength from 0 to 1 for each screen edge and turns it into the edge image's alpha. The
 * component listens to HitEvents while enabled; a hit raises the strengths, Update drains them,
 * and Apply writes them to the images.
 */
#include "game/battle/hit_vignette.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/services/motion_prefs.h"

void HitVignette::OnEnable() {
    HitEvents::Add(this);
    Apply();
}

void HitVignette::OnDisable() {
    HitEvents::Remove(this);
    strength_ = {};
    Apply();
}

std::array<float, 4> HitVignette::Shares(Vector2 toward) {
    const float length = toward.Length();
    if (length < 1e-4f) return {kUnknownSide, kUnknownSide, kUnknownSide, kUnknownSide};
    const Vector2 d = toward / length;
    // A source up and to the left, toward {-3, 4}, becomes {-0.6, 0.8}, so left gets 0.6, top 0.8
    // and the others 0.
    return {std::max(0.0f, -d.x), std::max(0.0f, d.x), std::max(0.0f, -d.y), std::max(0.0f, d.y)};
}

void HitVignette::OnHit(const HitEvent& hit) {
    if (!hit.onPlayer || hit.amount <= 0) return;
    const std::array<float, 4> shares =
        hit.from ? Shares({hit.from->x - hit.at.x, hit.from->y - hit.at.y}) : Shares({0, 0});
    // Taking the larger value keeps rapid hits from adding up past 1.
    for (std::size_t i = 0; i < 4; ++i) strength_[i] = std::max(strength_[i], shares[i]);
    Apply();
}

void HitVignette::Update() {
    bool any = false;
    for (float& s : strength_) {
        if (s <= 0) continue;
        s = std::max(0.0f, s - Time::deltaTime / kSeconds);
        // Also set on the step that reaches 0, so Apply runs once more and hides the edge.
        any = true;
    }
    if (any) Apply();
}

void HitVignette::Apply() {
    const float peak = MotionPrefs::Reduced() ? kReducedPeak : kPeak;
    for (std::size_t i = 0; i < 4; ++i) {
        Image* edge = img_edges[i].get();
        if (!edge) continue;
        const float s = strength_[i];
        edge->gameObject->SetActive(s > 0);
        edge->color = color.WithAlpha(peak * s * s);  // eases out as it fades
    }
}
