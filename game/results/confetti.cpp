/*
 * Moves a set of UI images as thrown confetti until a timer runs out. Burst gives each piece a
 * random velocity and spin and starts the timer; Update then advances them every frame and does
 * nothing once the timer is spent. motion_ runs parallel to pieces, index by index.
 */
#include "game/results/confetti.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/cosmetic_random.h"

namespace {
constexpr float kGravity = -1500;  // canvas units per second squared
}  // namespace

void Confetti::Burst(Vector2 origin) {
    // Sized to all pieces, null ones included, so that indices match; this also drops the motion
    // of a burst still running.
    motion_.assign(pieces.size(), {});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Image* piece = pieces[i].get();
        if (!piece) continue;
        const float angle = CosmeticRandom::Range(20, 160) * kDeg2Rad;
        const float speed = CosmeticRandom::Range(700, 1500);
        motion_[i] = {{std::cos(angle) * speed, std::sin(angle) * speed}, CosmeticRandom::Range(-540, 540)};
        piece->gameObject->SetActive(true);
        piece->color.a = 1;
        auto* rt = piece->gameObject->GetComponent<RectTransform>();
        rt->anchoredPosition = origin;
        piece->transform().SetLocalRotation(CosmeticRandom::Range(0, 360));
    }
    left_ = kSeconds;
}

void Confetti::Update() {
    if (left_ <= 0) return;
    const float dt = Time::deltaTime;
    left_ -= dt;
    const float alpha = Mathf::Clamp(left_ / 0.8f, 0, 1);  // fades over the last 0.8 s
    // pieces is public and may have grown since the burst; the second bound keeps the loop inside
    // motion_.
    for (std::size_t i = 0; i < pieces.size() && i < motion_.size(); ++i) {
        Image* piece = pieces[i].get();
        if (!piece) continue;
        Motion& m = motion_[i];
        m.velocity.y += kGravity * dt;
        m.velocity.x *= 1 - 0.8f * dt;  // air slows the sideways throw
        auto* rt = piece->gameObject->GetComponent<RectTransform>();
        rt->anchoredPosition = rt->anchoredPosition + m.velocity * dt;
        piece->transform().SetLocalRotation(piece->transform().localRotation() + m.spin * dt);
        piece->color.a = alpha;
        // The timer was lowered above, so the frame that ends the burst still gets here and hides
        // the pieces.
        if (left_ <= 0) piece->gameObject->SetActive(false);
    }
}
