/*
 * Adds up frame time for a weapon and tells it when to fire.
 */
#include "game/weapons/firing_clock.h"

#include "engine/core/time.h"

namespace FiringClock {
bool Tick(float duration, float& total, bool mayFire) {
    total += Time::deltaTime;
    // Time builds up even while `mayFire` is false, so permission can bring an immediate firing.
    if (!mayFire || total <= duration) return false;
    total = 0;
    return true;
}
}  // namespace FiringClock
