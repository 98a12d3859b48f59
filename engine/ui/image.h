#pragma once
#include <string_view>

#include "engine/ui/graphic.h"

class Image : public Graphic {
  public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    int sprite = -1;  ///< id in the sprite library; -1 draws a plain rectangle in `color`
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;   ///< 0..1 of the image shown for filled images
    float fillOrigin = 90;  ///< radial fill start angle, degrees
    bool preserveAspect = false;
    void SetSprite(std::string_view name);
};
