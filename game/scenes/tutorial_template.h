#pragma once
// The first-run tutorial's overlay: the dimmer, the consent popup, copies of the four tabs, overlay
// buttons shaped like the cards' buy, equip and upgrade buttons, the two pointer marks, the reward popup
// and the pointing hand, all wired to a Tutorial on an inactive object under `parent`. The hangar
// controller activates it on a visit while the tutorial has not been finished.
#include "engine/core/game_object.h"

class HomeUI;
class Tutorial;

namespace TutorialTemplate {
inline constexpr float kHandSize = 140;

/// Builds the tutorial under `parent` (inactive) and hands it to `ui` (go_tutorialScript and
/// go_tutorialGroup).
Tutorial* Build(GameObject* parent, HomeUI& ui);
}  // namespace TutorialTemplate
