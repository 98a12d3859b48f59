/*
 * Builds the settings popup and the gear button that opens it. GearButton comes first and makes a
 * button without a handler; Build then creates the SettingsPopup, stores the dimmer, the body and
 * the switch parts in its fields, and points the gear's click at it. The other buttons call
 * methods of that same component, which holds all the behaviour.
 */
#include "game/scenes/settings_popup_template.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/art/hangar_art.h"
#include "game/hangar/settings_popup.h"
#include "game/ui/call.h"
#include "game/ui/hangar_kit.h"
#include "game/ui/kit_sprites.h"
#include "game/ui/ui_kit.h"

namespace SettingsPopupTemplate {
namespace {
// Used for both the popup's rectangle and its drawn panel, which must match. Children are placed
// from the centre, so the usable range is 430 to each side and 580 up and down.
constexpr Vector2 kSize{860, 1160};
}  // namespace

SettingsPopup* Build(GameObject* parent, Button& gear) {
    // The root stays active while the dimmer and body below it start inactive, so the component is
    // live and can answer the gear while the popup is closed.
    GameObject* root = GameObject::Create("Settings", parent);
    root->AddComponent<RectTransform>()->Stretch();
    auto* settings = root->AddComponent<SettingsPopup>();

    // Full screen and a raycast target: it takes every press around the popup.
    settings->img_fade =
        UiKit::FullScreen("SettingsFade", root, Color::Black().WithAlpha(SettingsPopup::kDimAlpha), false);
    // A sibling of the dimmer, created after it to lie on top; opening has to activate both.
    RectTransform* popup = UiKit::Element("SettingsPopup", root, UiKit::kCentre, {0, 0}, kSize, false);
    UiKit::Panel(popup->gameObject, kSize, "SettingsPopupMiddle");
    settings->rt_settingsPopup = popup;
    GameObject* panel = popup->gameObject;

    UiKit::Text("SettingsTitle", panel, {0, 470}, {760, 110}, 64, "SETTINGS", Color::White())->fontStyle =
        FontStyle::Bold;
    UiKit::Fill(UiKit::Element("SettingsRule", panel, UiKit::kCentre, {0, 400}, {700, 3})->gameObject,
                HangarKit::kMuted.WithAlpha(0.4f))
        ->raycastTarget = false;
    // The switch rows step down by 140: 310, 170, 30, -110. A fifth at -250 would collide with the
    // erase button centred at -290. The last two arguments are the row's ON and OFF fields, in
    // that order.
    UiKit::Toggle("BtnBGM", panel, 310, "Music", UiKit::Call(settings, &SettingsPopup::GetBtnBGM),
                  settings->goBtnBGMON, settings->goBtnBGMOFF);
    UiKit::Toggle("BtnEffect", panel, 170, "Effects", UiKit::Call(settings, &SettingsPopup::GetBtnEffect),
                  settings->goBtnEffectON, settings->goBtnEffectOFF);
    UiKit::Toggle("BtnMotion", panel, 30, "Reduce motion",
                  UiKit::Call(settings, &SettingsPopup::GetBtnMotion), settings->goBtnMotionON,
                  settings->goBtnMotionOFF);
    UiKit::Toggle("BtnDamageNumbers", panel, -110, "Damage numbers",
                  UiKit::Call(settings, &SettingsPopup::GetBtnDamageNumbers), settings->goBtnDamageON,
                  settings->goBtnDamageOFF);
    // Erasing is out of the way of the switches, in the colour of removing, and asks first.
    HangarKit::CaptionButton("BtnErase", panel, UiKit::kCentre, {0, -290}, {700, HangarKit::kButtonHeight},
                             "ERASE PROGRESS", HangarKit::kWarmRed,
                             UiKit::Call(settings, &SettingsPopup::GetBtnErase), HangarArt::kIconReset);
    HangarKit::CaptionButton("BtnSettingsClose", panel, UiKit::kCentre, {0, -450},
                             {560, HangarKit::kButtonHeight}, "CLOSE", HangarKit::kAccent,
                             UiKit::Call(settings, &SettingsPopup::GetBtnClose));
    // Replaces any handler the gear already had, so the last popup built for a gear is the one it
    // opens.
    gear.onClick = UiKit::Call(settings, &SettingsPopup::GetBtnSettings);
    return settings;
}

// The click handler is left empty, so a press does nothing until the button has been passed to
// Build.
Button* GearButton(GameObject* parent, float x, float y) {
    RectTransform* gear = UiKit::ButtonFace("BtnSettings", parent, UiKit::kCentre, {x, y}, {120, 120},
                                            KitSprites::kHudPanel, Color::White(), {});
    UiKit::Icon("BtnSettingsIcon", gear->gameObject, HangarArt::kIconGear, {0, 0}, {72, 72},
                HangarKit::kMuted);
    return gear->gameObject->GetComponent<Button>();
}
}  // namespace SettingsPopupTemplate
