#pragma once
// The ranking board steps aside for the action: it fades to a ghost while the player's ship, or an
// enemy within reach, is behind it, and comes back when they leave. The fade eases over a fifth of a
// second; under reduced motion it switches at once.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class CanvasGroup;
class RectTransform;

class RankingBoardFade : public Component {
  public:
    static constexpr float kShownAlpha = 1;
    static constexpr float kBehindAlpha = 0.18f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kShipMargin = 0.9f;  ///< world units around a ship's centre that count as it

    Ref<CanvasGroup> group;
    Ref<RectTransform> rt_board;

    void LateUpdate() override;
    /// Whether a ship at `world` (with the margin) is behind the board as the main camera shows it now.
    bool Covers(Vector3 world) const;
    bool somethingBehind() const { return behind_; }

  private:
    bool behind_ = false;
};
