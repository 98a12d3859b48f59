#pragma once
// The pilot's part of the hangar: on a first visit it follows the tutorial (tutorial_pilot.h); on later
// visits it collects the reward popups first (reward_popups_pilot.h); then it shops (hangar_shopper.h),
// then taps the battle button and the highest stage the trophies have opened, through the real input
// queue as a finger would. It stays idle
// once the run has been asked to end (the battle limit was reached when the hangar opened).
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/autopilot/hangar_shopper.h"
#include "game/autopilot/pilot_coin_log.h"
#include "game/autopilot/pilot_tap.h"
#include "game/autopilot/tutorial_pilot.h"

class HangarAutopilot : public Component {
  public:
    enum class Step { Tutorial, Shop, Battle, Stage, Done };
    Step step = Step::Tutorial;

    void Update() override;

  private:
    GameObject* Target() const;

    TutorialPilot tutorial_;
    HangarShopper shopper_;
    PilotTap tap_;
    Ref<GameObject> popupButton_;  ///< the reward-popup button being pressed, if the tap is one
    PilotCoinLog popupCoins_;      ///< what the reward popup being handled paid
    std::string popupSource_;

    /// Presses through the reward popups; true while one is on screen.
    bool CollectRewards();
};
