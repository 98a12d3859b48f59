#pragma once
// Plays the shopping policy (hangar_shopping.h) on the hangar screen with a virtual finger: it taps the
// tab a choice needs, scrolls the card into the middle of its list (as a drag would), taps the card's
// button once it has settled (an upgrade's button it holds down while the policy wants more of it), and
// logs what each gesture did to the balance. A tap and a hold are one gesture each; at the end of the
// visit's shopping it logs "Career: gestures=G" for the career simulator. One step per frame.
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/autopilot/pilot_coin_log.h"
#include "game/autopilot/pilot_tap.h"

class GameObject;

class HangarShopper {
  public:
    /// More gestures than any visit needs; a guard against a button that never does what it promised.
    static constexpr int kMaxPresses = 400;

    /// One frame of shopping; true once the visit's shopping is over.
    bool Step();
    /// Gestures so far: taps and holds.
    int presses() const { return presses_; }

  private:
    /// The button to tap next (a tab or a card's), with the coin source of a card's press; or, in
    /// `spot`, a ship spot to tap instead (-1: none).
    GameObject* Target(const char*& source, int& spot);
    /// Whether ship spot `slot` has held still long enough to be tapped; its screen point in `at`.
    bool SpotReady(int slot, Vector2& at);

    PilotTap tap_;
    PilotCoinLog coins_;
    Ref<GameObject> target_;
    int spot_ = -1;     ///< the spot being settled on, -1: none
    Vector2 spotLast_;  ///< its screen point last frame
    int spotStillFrames_ = 0;
    bool done_ = false;
    bool holding_ = false;    ///< the finger is down on an upgrade button, repeating it
    std::string holdSource_;  ///< the coin source of the held button
    int presses_ = 0;

    /// A frame of holding: true while the finger stays down.
    bool Hold();
    /// Ends the visit's shopping and logs its gestures.
    void Finish();
};
