#pragma once
// The pilot's part of a first visit: while the tutorial runs it presses the one control the tutorial
// offers (the consent popup's close button, whatever the hand points at, the reward's collect button)
// with a virtual finger, once it has settled, and logs what each press did to the balance.
#include "engine/core/ref.h"
#include "game/autopilot/pilot_coin_log.h"
#include "game/autopilot/pilot_tap.h"

class GameObject;
class Tutorial;

class TutorialPilot {
  public:
    /// One frame; true once no tutorial runs in this visit or it has ended.
    bool Step();
    int presses() const { return presses_; }

  private:
    /// The control to press now, with the coin source of its press (or null); null while the
    /// tutorial offers nothing (between steps, during the point sequence).
    static GameObject* Target(const Tutorial& tutorial, const char*& source);

    PilotTap tap_;
    PilotCoinLog coins_;
    Ref<GameObject> target_;
    int presses_ = 0;
};
