/*
 * Assembles one explosion from a fireball burst on the root, two child sprites for the flash and
 * the ring, and a child particle system for debris. The three children are handed to ExplosionFx
 * through its fields, and Tint is called last, once they are all assigned. Speeds, flash and ring
 * sizes and the shake grow with `scale`, while particle lifetimes and counts stay fixed.
 */
#include "game/scenes/explosion_template.h"

#include "engine/fx/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/battle_art.h"
#include "game/battle/explosion_fx.h"

namespace ExplosionTemplate {
namespace {
constexpr int kOrder = 10;  // over ships, shots and bars' backs

// The child is created inactive, so its sprite stays hidden until something activates it.
SpriteRenderer* Layer(GameObject& root, const char* name, const char* sprite, Color color, int order) {
    GameObject* o = GameObject::Create(name, &root, false);
    auto* renderer = o->AddComponent<SpriteRenderer>();
    renderer->sprite = SpriteLibrary::Find(sprite);
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer;
}
}  // namespace

void Build(GameObject& root, float scale, Color warm, bool returnToPool) {
    // The fireball: the root's own particles, which also decide when the explosion is over.
    auto* fire = root.AddComponent<ParticleSystem>();
    fire->sprite = SpriteLibrary::Find("soft_circle");
    fire->playOnEnable = true;
    fire->deactivateOnEnd = returnToPool;
    fire->burstCount = 40;
    fire->lifetimeMin = 0.4f;
    fire->lifetimeMax = 0.9f;
    fire->speedMin = 1.5f * scale;
    // At a scale of 1.8 the speeds run from 2.7 to 9; with unchanged lifetimes the fireball
    // spreads wider but lasts no longer.
    fire->speedMax = 5 * scale;
    fire->sizeStart = 0.35f * scale;
    fire->sizeEnd = 0.05f * scale;
    fire->colorStart = Color::Hex(0xFFC070);
    fire->colorEnd = Color::Hex(0xFF2A1A, 0);
    fire->sortingOrder = kOrder;

    auto* fx = root.AddComponent<ExplosionFx>();
    fx->flashSize = 3.2f * scale;
    fx->ringSize = 4.2f * scale;
    fx->shakeStrength = 0.18f * scale;
    fx->shakeSeconds = 0.3f * scale;
    fx->spr_flash = Layer(root, "Flash", "soft_circle", Color::Hex(0xFFF6E0), kOrder + 2);
    fx->spr_ring = Layer(root, "Shockwave", BattleArt::kShockwave, warm.WithAlpha(0.9f), kOrder + 1);

    GameObject* debrisObject = GameObject::Create("Debris", &root);
    auto* debris = debrisObject->AddComponent<ParticleSystem>();
    debris->sprite = SpriteLibrary::Find("soft_circle");
    // Unlike the fireball, the debris does not start by itself when enabled.
    debris->playOnEnable = false;
    debris->burstCount = 28;
    debris->maxParticles = 32;
    debris->lifetimeMin = 0.3f;
    debris->lifetimeMax = 0.7f;
    debris->speedMin = 4 * scale;
    debris->speedMax = 9 * scale;
    debris->sizeStart = 0.14f * scale;
    // Not scaled, so sparks of a larger explosion shrink to the same small size.
    debris->sizeEnd = 0.02f;
    debris->sortingOrder = kOrder + 1;
    fx->ptcl_debris = debris;
    fx->Tint(warm);
}
}  // namespace ExplosionTemplate
