#pragma once
// A small pilot for unattended runs: it drags a virtual finger through the real input queue, closing
// in on the weakest enemy within reach (else the nearest), staying clear of the walls, and lifting and
// re-pressing the finger whenever it nears the edge of the drag area. Its skill (pilot_kinds.h) sets
// how late it answers what it sees, how much its steering wanders and how far it stands off. Once the
// results screen is
// open it taps that screen's buttons the same way: spin the normal wheel, collect, spin the ad wheel,
// collect, then home.
#include <deque>
#include <random>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/autopilot/pilot_coin_log.h"
#include "game/autopilot/pilot_tap.h"

class EndingUIManager;
class GameObject;

class Autopilot : public Component {
  public:
    static constexpr int kPointerId = 0;
    float f_speed = 4.0f;       ///< world units per second the pilot asks for
    float f_wallMargin = 1.5f;  ///< how close to a wall before it steers away

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    /// Where the pilot wants the ship to go next, as a unit direction (zero: stay).
    /// `standOffShare` scales the distance it holds off its target (0: straight at it).
    static Vector2 DesiredDirection(Vector2 ship, float xLimit, float yLimit, float wallMargin,
                                    float standOffShare = 1.0f);

    /// The results screen's steps, in the order the pilot plays them.
    /// After both wheels, the home button takes the run back to the hangar.
    enum class ResultsStep { SpinNormal, CollectNormal, SpinAds, CollectAds, Home, Done };
    ResultsStep resultsStep() const { return resultsStep_; }

  private:
    void PlayResults(EndingUIManager& results);
    /// Taps `button` once its layout has come to rest: down this frame, up the next.
    void TapWhenSettled(GameObject& button);

    ResultsStep resultsStep_ = ResultsStep::SpinNormal;
    PilotCoinLog resultsCoins_;  ///< what the results screen paid, from its opening to both wheels paid
    bool isResultsCounted_ = false;
    Ref<GameObject> tapped_;  ///< the button of the tap in progress or just released
    bool isCheckingTap_ = false;
    PilotTap tap_;
    bool isDown_ = false;
    Vector2 finger_;
    float holdTime_ = 0;
    /// What the pilot wanted at each recent moment: a skill with a reaction time steers by an old one.
    std::deque<std::pair<float, Vector2>> wanted_;
    float wander_ = 0;    ///< the steering error, radians, drifting about zero
    std::mt19937 noise_;  ///< its own stream: the game's seeded draws stay untouched

    /// The direction the pilot's skill steers this frame, from what it wants now.
    Vector2 Steer(Vector2 wantedNow);
};
