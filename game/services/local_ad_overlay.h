#pragma once
// The desktop's local rewarded "advertisement": a full-screen card for the game itself over everything,
// with a visible countdown and a close button from the start. When the countdown runs out the reward is
// earned; closing before that earns nothing. Runs on real time, so it counts over a paused game too.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/local_rewarded_ads.h"
#include "engine/ui/label.h"

namespace LocalAdOverlay {
inline constexpr int kSortingOrder = 60;  ///< above every game screen and the games service's screens
inline constexpr const char* kRootName = "LocalAdOverlay";
inline constexpr const char* kCloseButtonName = "BtnAdClose";

/// Opens the overlay for one showing (the presenter the desktop's local ads use).
void Present(std::shared_ptr<LocalAdSession> session);
/// The open overlay's root, or null.
GameObject* Current();
}  // namespace LocalAdOverlay

/// Counts the showing down and reports to its session.
class LocalAdCountdown : public Component {
  public:
    std::shared_ptr<LocalAdSession> session;
    Ref<Label> text_countdown;
    Ref<GameObject> go_spinner;  ///< the card's turret, turning while the ad plays
    float remaining = 5;

    void Update() override;
    /// The close button: ends the showing (without a reward if the countdown is still running).
    void Close();
    void OnDestroy() override;

  private:
    void ShowRemaining();
};
