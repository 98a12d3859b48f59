#pragma once
// The demonstration's helping hand. Once the battle has begun, a player who neither touches the
// screen nor sees an enemy fall for kIdleSeconds gets the hand back, with its caption: it drags across
// the screen and the ship follows the drag exactly as a finger's would move it, until the ship has the
// nearest enemy straight ahead of its centre barrel. Any touch hands the ship back at once; the wait
// starts again after every touch, kill and helping drag.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class IntroPlayerMove;
class PadIntro;

class IntroIdleHelp : public Component {
  public:
    static constexpr float kIdleSeconds = 6;
    static constexpr float kRestSeconds = 0.4f;  ///< the finger rests before it drags, and after
    static constexpr float kDragSeconds = 1.6f;
    /// How far below the target enemy the ship's centre muzzle is brought, world units.
    static constexpr float kAimDistance = 3.5f;
    /// Canvas height (from the bottom) the helping drag is centred on: the thumb's area.
    static constexpr float kDragCentreY = 520;

    Ref<IntroPlayerMove> ship;
    Ref<PadIntro> pad;  ///< the player's finger: while it is down, nobody else steers

    void Update() override;
    bool isHelping() const { return phase_ != Phase::Idle; }
    /// How many times the hand has come back.
    int helpCount() const { return helpCount_; }

  private:
    enum class Phase { Idle, Rest, Drag, Lift };

    bool PlayerTouching() const;
    void StartHelp();
    void StopHelp();
    void ShowHand(bool shown, bool dragging);

    Phase phase_ = Phase::Idle;
    float idle_ = 0;
    float phaseTime_ = 0;
    int lastCount_ = -1;
    int helpCount_ = 0;
    Vector2 handStart_;  ///< canvas units, the hand's anchored position
    Vector2 handDrag_;   ///< the whole drag, canvas units
    float dragDone_ = 0;
};
