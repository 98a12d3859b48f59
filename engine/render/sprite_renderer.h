#pragma once
// A sprite drawn in the world at its object's transform. `size` is the drawn size in world units
// before the transform's scale; the sprite's pivot sits at the transform's position (a beam whose
// pivot is at its base grows outward when its length grows).
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

class SpriteRenderer;
namespace RenderList {
void Add(SpriteRenderer* renderer);
void Remove(SpriteRenderer* renderer);
}  // namespace RenderList

class SpriteRenderer : public Component {
  public:
    int sprite = -1;             ///< id in the sprite library (-1: nothing drawn)
    Color color;                 ///< multiplied with the sprite; alpha 0..1
    Vector2 size{1, 1};          ///< drawn size in world units
    int sortingOrder = 0;        ///< higher draws on top
    bool useSpritePivot = true;  ///< false: use `pivot` below
    Vector2 pivot{0.5f, 0.5f};   ///< 0..1 within the sprite, when not the sprite's own
    /// Zero: the sprite stretches over `size`. Otherwise it repeats every `tileSize` world units
    /// across `size` from its bottom-left corner (a background grid); only tiles on screen are drawn.
    Vector2 tileSize{0, 0};
    /// A tiled layer at the back of everything (nothing of the world under it but the camera's
    /// background colour): drawn from one tile baked opaque over that colour at its size on screen,
    /// so the frame copies it instead of filling the background and blending a magnified sprite.
    /// Honoured for an unturned tiled sprite; otherwise it is drawn as usual.
    bool bakedBackdrop = false;

    /// Looks a sprite up by name in the sprite library (logs once and draws nothing when missing).
    void SetSprite(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
    /// Creation order among renderers, for stable draw order at equal sorting order.
    uint64_t creationSerial() const { return serial_; }

  private:
    friend void RenderList::Add(SpriteRenderer*);
    friend void RenderList::Remove(SpriteRenderer*);
    uint64_t serial_ = 0;
    uint32_t listIndex_ = 0;  ///< its position in the render list while registered
};
