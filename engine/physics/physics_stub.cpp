// Placeholder until the trigger system lands.
#include "engine/physics/physics.h"

namespace Physics {
void Step() {}
void Reset() {}
Collider* OverlapPoint(Vector2, uint32_t) { return nullptr; }
void SetLayerCollision(int, int, bool) {}
bool GetLayerCollision(int, int) { return true; }
}  // namespace Physics
