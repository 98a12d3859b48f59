#pragma once
// What the hangar pilot presses on the reward popups before it goes to battle: the daily COLLECT, the
// gift's COLLECT or WATCH VIDEO, the local ad's close button once its reward is earned, the "no video"
// notice's OK, and the gift's close button when its ad could not be shown. Each press is logged, so a
// run's log tells where its coins came from.
class GameObject;

namespace RewardPopupsPilot {
/// The button to press next, or null when no reward popup waits (or one is still animating in).
GameObject* NextTap();
/// Logs what pressing `button` does (call when the tap is released).
void Pressed(const GameObject& button);
}  // namespace RewardPopupsPilot
