/*
 * Builds a repeatable crowd of moving shapes as plain data and mirrors it onto game objects.
 * Advance changes only the data, so PlaceTriggerScene must follow it before the objects show the
 * new places. Bodies and objects are paired by index, so neither list may be reordered.
 */
#include "tests/support/trigger_scene.h"

#include <random>

#include "engine/physics/collider.h"

namespace {
float Wrap(float v, float half) {
    // Needs a positive half. With half at 5.4, 6.0 becomes -4.8; the loops also cover moves longer
    // than one span, and a value exactly on an edge stays.
    const float span = 2 * half;
    while (v > half) v -= span;
    while (v < -half) v += span;
    return v;
}
}  // namespace

void TriggerScene::Advance(float seconds) {
    for (TriggerBody& b : bodies) {
        b.position = {Wrap(b.position.x + b.velocity.x * seconds, halfExtent.x),
                      Wrap(b.position.y + b.velocity.y * seconds, halfExtent.y)};
        b.rotation = Mathf::Repeat360(b.rotation + b.spin * seconds);
    }
}

TriggerScene MakeTriggerScene(uint32_t seed, int ships, int projectiles, int boxes) {
    TriggerScene scene;
    std::mt19937 rng(seed);
    // All values come from one generator, so adding, removing or reordering a draw changes
    // everything after it for the same seed.
    auto range = [&rng](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    auto place = [&](float speed) {
        TriggerBody b;
        // Braces evaluate left to right, which fixes x as the first draw and y as the second.
        b.position = {range(-scene.halfExtent.x, scene.halfExtent.x),
                      range(-scene.halfExtent.y, scene.halfExtent.y)};
        b.velocity = Mathf::Rotate({speed, 0}, range(0, 360));
        return b;
    };
    for (int i = 0; i < ships; ++i) {
        TriggerBody b = place(range(1, 3));
        b.radius = range(0.35f, 0.6f);
        scene.bodies.push_back(b);
    }
    for (int i = 0; i < projectiles; ++i) {
        TriggerBody b = place(range(8, 14));
        b.radius = range(0.05f, 0.12f);
        scene.bodies.push_back(b);
    }
    for (int i = 0; i < boxes; ++i) {
        TriggerBody b = place(range(0.5f, 2));
        b.isBox = true;
        b.size = {range(0.15f, 0.4f), range(0.8f, 2.5f)};
        b.rotation = range(0, 360);
        b.spin = range(-120, 120);
        scene.bodies.push_back(b);
    }
    return scene;
}

std::vector<Ref<GameObject>> SpawnTriggerScene(const TriggerScene& scene) {
    std::vector<Ref<GameObject>> objects;
    objects.reserve(scene.bodies.size());
    for (const TriggerBody& b : scene.bodies) {
        GameObject* o = GameObject::Create(b.isBox ? "box" : "circle");
        if (b.isBox)
            o->AddComponent<BoxCollider>()->size = b.size;
        else
            o->AddComponent<CircleCollider>()->radius = b.radius;
        objects.emplace_back(o);
    }
    PlaceTriggerScene(scene, objects);
    return objects;
}

void PlaceTriggerScene(const TriggerScene& scene, const std::vector<Ref<GameObject>>& objects) {
    for (std::size_t i = 0; i < objects.size() && i < scene.bodies.size(); ++i) {
        GameObject* o = objects[i].get();
        // An empty reference is skipped without shifting the pairs after it.
        if (!o) continue;
        o->transform.localPosition = scene.bodies[i].position;
        o->transform.SetLocalRotation(scene.bodies[i].rotation);
    }
}
