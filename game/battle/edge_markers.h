#pragma once
// Small chevrons on the screen's edge for living enemies just outside the view, pointing at them, in
// the hue of their weapon kind and fainter the further off they are. A marker only follows its enemy,
// so reduced motion changes nothing here.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class Image;

class EdgeMarkers : public Component {
  public:
    static constexpr float kInset = 44;  ///< canvas units between a marker and the screen's edge
    static constexpr float kRange = 9;   ///< world units beyond the view's edge that still get a marker
    static constexpr float kNearAlpha = 0.95f, kFarAlpha = 0.3f;

    std::vector<Ref<Image>> img_markers;  ///< one per roster enemy, in roster order

    void LateUpdate() override;
    int shownCount() const { return shown_; }

  private:
    int shown_ = 0;
};
