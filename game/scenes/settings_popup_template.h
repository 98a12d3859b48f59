#pragma once
// The hangar's settings popup and the gear button that opens it.
class Button;
class GameObject;
class SettingsPopup;

namespace SettingsPopupTemplate {
/// The round gear button at (`x`, `y`) canvas units from the centre of `parent`; the popup's build
/// binds it.
Button* GearButton(GameObject* parent, float x, float y);
/// The popup, closed, under `parent`, opened by `gear`: a dimmer, then the panel with its four
/// switches, the erase button and the close button. Build it before the layers that must lie over it
/// (the erase confirmation, the ad overlays, the coin fly).
SettingsPopup* Build(GameObject* parent, Button& gear);
}  // namespace SettingsPopupTemplate
