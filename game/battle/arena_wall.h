#pragma once
// One glowing wall of the arena: spans the arena's current side and reddens as the arena closes.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/ui/palette.h"

class ArenaWall : public Component {
  public:
    bool isVertical = true;  ///< left/right walls span the height, top/bottom the width
    Ref<SpriteRenderer> spr_wall;
    Color color_open = Color::Hex(0x39A8F5, 0.8f);
    Color color_closed = Palette::kWallRed.WithAlpha(1.0f);
    float f_thickness = 0.35f;

    void LateUpdate() override;
};
