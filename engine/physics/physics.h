#pragma once
// Trigger physics: overlap detection between enabled colliders, enter events, point queries.
//
// A trigger step places every enabled collider on an active object by its current transform,
// finds the pairs that overlap now but did not at the last step, and then, after the step, delivers
// one OnTriggerEnter per new pair to every component of each side's object (and of its
// `alsoNotify` object), passing the other collider. Delivery is in the fixed order of the
// colliders' creation serials, so the same inputs give the same events; callbacks that switch
// colliders or move objects only affect the next step, and every gathered event is delivered even
// when an earlier callback switched that collider off. Receivers destroyed meanwhile are skipped.
// Two colliders on the same object never pair.
#include <cstdint>

#include "engine/core/math.h"

class Collider;
class GameObject;

namespace Physics {
/// One trigger step: finds pairs that began to overlap and delivers their enter events.
void Step();
/// Drops every collider and pair and restores the default layer matrix (world reset).
void Reset();
/// The enabled collider under a world point on the given layers (bit mask), topmost first; or null.
/// Topmost: the highest draw order of its object (see SetDrawOrderLookup), then the most recently
/// created collider.
Collider* OverlapPoint(Vector2 worldPoint, uint32_t layerMask = 0xFFFFFFFFu);

/// Whether colliders on layers a and b (GameObject::layer, 0..31) are tested against each other
/// (default: all pairs). This is configuration only, to save work: it must never switch off a pair
/// that some component on either side reacts to, since that component would silently stop hearing
/// of it. Objects on a layer outside 0..31 are tested against everything.
void SetLayerCollision(int a, int b, bool collide);
bool GetLayerCollision(int a, int b);

/// How OverlapPoint reads an object's draw order (its highest sprite sorting order). The renderer
/// installs it; until one is installed every object counts as 0. Kept across Reset.
using DrawOrderLookup = int (*)(const GameObject& object);
void SetDrawOrderLookup(DrawOrderLookup lookup);
}  // namespace Physics
