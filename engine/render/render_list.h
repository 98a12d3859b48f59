#pragma once
// What the world draws: every enabled sprite renderer and label, registered while enabled (particle
// systems keep their own list). The renderer sorts sprites by sorting order, then creation, each frame.
// Labels with a Canvas ancestor are drawn by their canvas; the others are drawn in the world.
#include <cstdint>
#include <vector>

class SpriteRenderer;
class Label;

namespace RenderList {

void Add(SpriteRenderer* renderer);
void Remove(SpriteRenderer* renderer);
void Add(const Label* label);
void Remove(const Label* label);

const std::vector<SpriteRenderer*>& Sprites();
const std::vector<const Label*>& Labels();

/// A new creation serial (renderers take one when created, to keep equal orders stable).
uint64_t NextSerial();
/// Forgets every registration (tests; objects unregister themselves on disable otherwise).
void Clear();

}  // namespace RenderList
