/*
 * Builds the hangar's modal layers under one parent and gives the HomeUI the pointers and button
 * callbacks that drive them. The layers start hidden. In the reset and ad layers the dialog is a
 * child of its dimmer, so switching the dimmer switches both, while the sell popup keeps its parts
 * side by side. Later siblings cover earlier ones, so the build order matters. The coin template
 * stands apart and serves the coin pool.
 */
#include "game/scenes/hangar_popups_template.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/art/battle_art.h"
#include "game/hangar/home_ui.h"
#include "game/ui/call.h"
#include "game/ui/hangar_kit.h"
#include "game/ui/ui_kit.h"

namespace HangarPopups {
namespace {
using HangarKit::CaptionButton;
using UiKit::Element;
using UiKit::Text;

using UiKit::Call;

/// A rounded panel of `size` at the centre of `parent`.
RectTransform* PopupPanel(const std::string& name, GameObject* parent, Vector2 size, bool active = true) {
    RectTransform* rt = Element(name, parent, UiKit::kCentre, {0, 0}, size, active);
    UiKit::Panel(rt->gameObject, size, name + "Middle");
    return rt;
}

// The fade, the popup and the close button are three inactive siblings, so opening the sale means
// activating each of them and closing it means hiding each.
void SellPopup(GameObject* parent, HomeUI& ui) {
    ui.imgFade = UiKit::FullScreen("SellFade", parent, Color::Black().WithAlpha(0.7f), false);
    // The close button is placed from this size: 900 / 2 - 40 = 410 on both axes, so its 100-unit
    // square covers 360 to 460 and juts 10 units past the panel's corner.
    constexpr Vector2 kSize{900, 900};
    RectTransform* popup = PopupPanel("SellPopup", parent, kSize, false);
    ui.rt_SellPopup = popup;
    GameObject* body = popup->gameObject;
    Text("SellHeading", body, {0, 360}, {800, 80}, 48, "SELL TURRET", HangarKit::kMuted)->fontStyle =
        FontStyle::Bold;
    // The title, level, damage and price start empty because they depend on the turret on sale;
    // they need filling before the popup shows.
    ui.text_Title = Text("SellTitle", body, {0, 270}, {800, 100}, 64, {}, Color::White());
    ui.text_Title->fontStyle = FontStyle::Bold;
    RectTransform* holder = Element("SellTurretBG", body, UiKit::kCentre, {0, 60}, {280, 280});
    ui.img_sellTurretBG = UiKit::Fill(holder->gameObject, ArtKit::kNavy);
    ui.img_sellTurretBG->raycastTarget = false;
    ui.text_Lv = Text("SellLv", body, {0, -130}, {800, 60}, 40, {}, Color::White());
    ui.text_DMG = Text("SellDMG", body, {0, -190}, {800, 60}, 40, {}, HangarKit::kMuted);
    RectTransform* sell =
        CaptionButton("BtnSell", body, UiKit::kCentre, {0, -330}, {560, HangarKit::kButtonHeight}, {},
                      HangarKit::kSellOrange, Call(ui, &HomeUI::GetBtnSell));
    // Coin and price replace the button's empty caption. The coin covers x -202 to -138 and the
    // price's box -150 to 210, both within the button's -280 to 280.
    UiKit::Icon("BtnSellCoin", sell->gameObject, BattleArt::kCoin, {-170, 0}, {64, 64});
    ui.text_Price = Text("SellPrice", sell->gameObject, {30, 0}, {360, 100}, 56, {}, HangarKit::kDarkText);
    ui.text_Price->fontStyle = FontStyle::Bold;
    // The close button pops in on its own, just after the popup.
    ui.rt_SellCloseBtn = CaptionButton(
        "BtnSellClose", parent, UiKit::kCentre, {kSize.x / 2 - 40, kSize.y / 2 - 40}, {100, 100}, "X",
        Color::White(), Call(ui, &HomeUI::SellPopupClose), nullptr, HangarKit::kDarkText, false);
}

void ResetPopup(GameObject* parent, HomeUI& ui) {
    Image* dim = UiKit::FullScreen("ResetConfirm", parent, Color::Black().WithAlpha(0.7f), false);
    ui.go_resetConfirm = dim->gameObject;
    constexpr Vector2 kSize{860, 600};
    // Created active, unlike the sell popup, because the inactive dimmer above it already keeps it
    // hidden.
    RectTransform* popup = PopupPanel("ResetPopup", dim->gameObject, kSize);
    ui.rt_resetPopup = popup;
    GameObject* body = popup->gameObject;
    Text("ResetTitle", body, {0, 170}, {780, 100}, 64, "Erase all progress?", Color::White())->fontStyle =
        FontStyle::Bold;
    Text("ResetBody", body, {0, 40}, {780, 120}, 40, "Coins, trophies and turrets\nwill be gone for good.",
         HangarKit::kMuted);
    CaptionButton("BtnResetCancel", body, UiKit::kCentre, {-190, -180}, {340, HangarKit::kButtonHeight},
                  "CANCEL", HangarKit::kAccent, Call(ui, &HomeUI::GetBtnResetCancel));
    CaptionButton("BtnResetErase", body, UiKit::kCentre, {190, -180}, {340, HangarKit::kButtonHeight},
                  "ERASE", HangarKit::kWarmRed, Call(ui, &HomeUI::GetBtnReset));

    // Swallows every press between the erase and the reload.
    Image* block = UiKit::FullScreen("ResetBlock", parent, ArtKit::kNavy.WithAlpha(0.85f), false);
    Text("ResetBlockText", block->gameObject, {0, 0}, {800, 100}, 56, "Erasing...", Color::White());
    ui.go_resetBlock = block->gameObject;
}

void AdOverlays(GameObject* parent, HomeUI& ui) {
    // This layer has no button, so the player cannot dismiss it; it stays until code turns
    // go_adLoading off.
    Image* loading = UiKit::FullScreen("AdLoading", parent, Color::Black().WithAlpha(0.7f), false);
    Text("AdLoadingText", loading->gameObject, {0, 0}, {800, 100}, 56, "Loading video...", Color::White());
    ui.go_adLoading = loading->gameObject;

    Image* fail = UiKit::FullScreen("AdsFail", parent, Color::Black().WithAlpha(0.7f), false);
    RectTransform* popup = PopupPanel("AdsFailPopup", fail->gameObject, {800, 480});
    Text("AdsFailText", popup->gameObject, {0, 90}, {720, 160}, 48, "No video is available\nright now.",
         Color::White());
    CaptionButton("BtnAdsFailClose", popup->gameObject, UiKit::kCentre, {0, -130},
                  {400, HangarKit::kButtonHeight}, "OK", HangarKit::kAccent, Call(ui, &HomeUI::AdsFailClose));
    ui.go_adsFail = fail->gameObject;
}
}  // namespace

// Run it once per screen: a second call would add a second set of popups and overwrite the
// pointers to the first.
void Build(GameObject* parent, HomeUI& ui) {
    SellPopup(parent, ui);
    AdOverlays(parent, ui);
    ResetPopup(parent, ui);  // last: its blocking overlay covers every other popup
}

void CoinImage(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->sizeDelta = {72, 72};
    auto* image = root.AddComponent<Image>();
    image->SetSprite(BattleArt::kCoin);
    // The coins fly on the topmost layer, where they would otherwise catch presses meant for the
    // buttons below.
    image->raycastTarget = false;
}
}  // namespace HangarPopups
