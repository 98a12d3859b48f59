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
    /// Nine-slice margins: the parts of the sprite, in its own pixels, that keep their size while the
    /// middle and the edges stretch (rounded corners stay round at any size). All zero: the whole
    /// sprite stretches. Used with FillMethod::None; preserveAspect is ignored while slicing.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    Border sliceBorder;
    float sliceScale = 1;  ///< canvas units per sprite pixel for the margins
    bool IsSliced() const {
        return sliceBorder.left > 0 || sliceBorder.bottom > 0 || sliceBorder.right > 0 || sliceBorder.top > 0;
    }
    /// Looks the sprite up by name and takes its default nine-slice margins (none for most sprites).
    void SetSprite(std::string_view name);
};
