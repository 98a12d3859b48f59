#pragma once
// A battle-sized crowd of trigger shapes for tests and benchmarks: ship-sized circles, small fast
// projectile circles and turning boxes, moving inside a portrait arena and wrapping at its edges.
// The plain description drives our colliders and any other engine measured against them alike.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

struct TriggerBody {
    bool isBox = false;
    Vector2 position;
    Vector2 velocity;    ///< units per second
    float rotation = 0;  ///< degrees
    float spin = 0;      ///< degrees per second
    float radius = 0;    ///< circles
    Vector2 size;        ///< boxes
};

struct TriggerScene {
    Vector2 halfExtent{5.4f, 9.6f};
    std::vector<TriggerBody> bodies;

    /// Moves every body by `seconds`, wrapping at the arena's edges.
    void Advance(float seconds);
};

/// Bodies in the order ships, projectiles, boxes; the same seed gives the same scene.
TriggerScene MakeTriggerScene(uint32_t seed, int ships = 50, int projectiles = 400, int boxes = 50);

/// One object with one collider per body, created in body order. They live until the world resets.
std::vector<Ref<GameObject>> SpawnTriggerScene(const TriggerScene& scene);
/// Copies the bodies' current places onto their objects.
void PlaceTriggerScene(const TriggerScene& scene, const std::vector<Ref<GameObject>>& objects);
