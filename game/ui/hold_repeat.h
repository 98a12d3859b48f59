#pragma once
// Press and hold on an upgrade button repeats its action, faster the longer it is held: a reward is
// spent in one gesture instead of dozens of taps. A tap still does the action once, on release; a hold
// does it at every repeat and its release adds nothing. Each repeat is the action itself (its sound,
// payment and save); the repeats stop at the first one the button no longer allows (the balance is
// short and the card's refresh has disabled it).
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

class HoldRepeat : public Component {
  public:
    static constexpr float kFirstDelay = 0.4f;         ///< held this long before the first repeat
    static constexpr float kFirstInterval = 0.25f;     ///< between the first two repeats
    static constexpr float kSpeedUp = 0.8f;            ///< each interval is this share of the one before
    static constexpr float kShortestInterval = 0.04f;  ///< the fastest repeat: 25 a second

    /// Puts a HoldRepeat on `button`'s object and makes `action` the button's click.
    static HoldRepeat* Wire(Button& button, std::function<void()> action);

    /// Repeats done by the hold in progress (0 between holds).
    int repeats() const { return repeats_; }

    void Update() override;
    void OnDisable() override;

  private:
    Ref<Button> button_;
    std::function<void()> action_;
    bool holding_ = false;
    float held_ = 0;        ///< seconds the press has lasted
    float nextRepeat_ = 0;  ///< when the next repeat is due, in held seconds
    float interval_ = 0;
    int repeats_ = 0;

    /// The button's click: the action, unless a hold already did it at its repeats.
    void Click();
};
