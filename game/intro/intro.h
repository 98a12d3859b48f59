#pragma once
// The first-run demonstration: a hand traces a drag under the caption "Drag anywhere to steer", a few
// stationary enemy ships pop in, the ship's turrets fire by themselves, and once every enemy is down a
// caption fades in and out and the hangar opens. The script is a chain of delayed calls timed from the
// object's activation; a player who stops steering gets the hand back (IntroIdleHelp).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class Image;
class RectTransform;

class Intro : public Component {
  public:
    static inline Intro* Instance = nullptr;

    // Script timing, seconds (each step's delay to the next).
    static constexpr float kGuideDelay = 1;
    static constexpr float kFirstMoveDelay = 0.5f;
    static constexpr float kMoveSeconds = 2.1f;
    static constexpr float kNextMoveDelay = 2.3f;
    static constexpr float kBattleDelay = 0.5f;
    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kEndingDelay = 0.5f;
    static constexpr float kFirstMoveEndX = -400;  ///< only x is tweened on the first move
    static constexpr Vector2 kSecondMoveEnd{65, 830};

    float f_wideEndX = 0;  ///< half-width of the visible area, world units
    float f_wideEndY = 0;  ///< half-height of the visible area
    std::vector<Ref<GameObject>> go_enemy;
    int i_count = 0;
    Ref<RectTransform> rt_handle;
    Ref<GameObject> go_hand0;  ///< finger resting
    Ref<GameObject> go_hand1;  ///< finger dragging
    Ref<Image> img_fade;
    Ref<RectTransform> rt_text;       ///< carries the caption's label
    Ref<GameObject> go_guideCaption;  ///< "Drag anywhere to steer", shown with the hand
    bool isBattleStarted = false;

    void OnEnable() override;
    void OnDestroy() override;

    /// Called by an enemy right after it has lowered `i_count` on its death.
    void DeadCountUpdate();

    void HandleGuideOn();
    void FingerMove0();
    void FingerMove1();
    void FingerMoveFinish();
    void BattlerStart();
    void Ending();
    void SceneExit();
    void Finger();
    void AnFinger();
};
