#pragma once
// What the world draws: every enabled sprite renderer, particle system and label, registered while
// enabled. The renderer sorts sprites and particles by sorting order, then by creation, each frame.
// Labels with a Canvas ancestor are drawn by their canvas; the others are drawn in the world.
#include <cstdint>
#include <vector>

class SpriteRenderer;
class ParticleSystem;
class Label;

namespace RenderList {

struct ParticleEntry {
    const ParticleSystem* system;
    uint64_t serial;  ///< registration order, to order systems of equal sorting order
};

void Add(SpriteRenderer* renderer);
void Remove(SpriteRenderer* renderer);
void Add(const ParticleSystem* system);
void Remove(const ParticleSystem* system);
void Add(const Label* label);
void Remove(const Label* label);

const std::vector<SpriteRenderer*>& Sprites();
const std::vector<ParticleEntry>& Particles();
const std::vector<const Label*>& Labels();

/// A new creation serial (renderers take one when created, to keep equal orders stable).
uint64_t NextSerial();
/// Forgets every registration (tests; objects unregister themselves on disable otherwise).
void Clear();

}  // namespace RenderList
