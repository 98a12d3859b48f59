#pragma once
// What the hangar pilot presses on the reward popups before it goes to battle: the daily COLLECT, the
// gift's COLLECT or WATCH VIDEO, the local ad's close button once its reward is earned, the "no video"
// notice's OK, and the gift's close button when its ad could not be shown. Each press is logged; the
// pilot books what each popup paid under its source.
class GameObject;

namespace RewardPopupsPilot {
struct Next {
    bool busy = false;          ///< a reward popup or ad is on screen: nothing else may be pressed
    GameObject* tap = nullptr;  ///< the button to press now, if any (null while one animates or plays)
    const char* source = "";    ///< the popup being handled, for the pilot's coin book: "daily", "gift"
};
Next NextTap();
/// Logs the press of `button` (call when the tap is released).
void Pressed(const GameObject& button);
}  // namespace RewardPopupsPilot
