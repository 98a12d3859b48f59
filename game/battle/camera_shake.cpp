/*
 * Shakes the view by giving this object a random local offset each frame, within a range that
 * shrinks to zero. Kick starts the shake found on the main camera's object, LateUpdate applies the
 * offset, and a routine clears it at the frame's end.
 */
#include "game/battle/camera_shake.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/art/cosmetic_random.h"
#include "game/services/motion_prefs.h"

void CameraShake::Kick(float strength, float seconds) {
    if (MotionPrefs::Reduced() || !Camera::main) return;
    if (CameraShake* shake = Camera::main->gameObject->GetComponent<CameraShake>())
        shake->Begin(strength, seconds);
}

void CameraShake::Begin(float strength, float seconds) {
    if (seconds <= 0 || strength <= 0) return;
    // A weaker kick during a strong shake does not cut it short.
    if (left_ > 0 && strength_ * (left_ / seconds_) >= strength) return;
    strength_ = strength;
    seconds_ = seconds;
    left_ = seconds;
}

void CameraShake::LateUpdate() {
    if (left_ <= 0 || Time::deltaTime <= 0) return;
    left_ -= Time::deltaTime;
    if (left_ <= 0) {
        strength_ = 0;
        return;
    }
    // The fade is linear: strength 0.4 with a quarter of the time left gives at most 0.1 per axis.
    const float now = strength_ * (left_ / seconds_);
    const float x = CosmeticRandom::Range(-now, now);
    const float y = CosmeticRandom::Range(-now, now);
    transform().localPosition = {x, y, 0};
    StartRoutine(Settle());
}

Routine CameraShake::Settle() {
    co_await EndOfFrame{};
    transform().localPosition = {0, 0, 0};
}
