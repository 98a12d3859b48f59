/*
 * Builds the pause menu in code and connects it to its Pause component. Build creates an inactive
 * root, adds Pause to it, then fills that component's fields while creating the dimmer, the panel,
 * the switches and the buttons. Each control's press calls the matching Pause handler.
 * OptionButton makes the separate HUD button, which reaches the same component from outside the
 * menu's tree.
 */
#include "game/battle/pause_menu_template.h"

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/art/battle_art.h"
#include "game/art/results_art.h"
#include "game/battle/pause.h"
#include "game/ui/palette.h"
#include "game/ui/ui_kit.h"

namespace PauseMenu {
namespace {
constexpr Color kAccent = Palette::kPlayerCyan;
constexpr Color kMuted = Palette::kPanelEdge;
constexpr Color kDarkText = Palette::kNavy;
constexpr Vector2 kButtonSize{560, 120};

using UiKit::Element;
using UiKit::Fill;
using UiKit::Icon;
using UiKit::Sprite;
using UiKit::Text;
using UiKit::Toggle;

/// A rounded accent button; with an icon, the icon sits left of the caption and both centre together.
GameObject* ButtonAt(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                     const std::string& caption, std::function<void()> onClick, const char* icon = nullptr) {
    GameObject* o = UiKit::ButtonFace(name, parent, UiKit::kCentre, position, size, ResultsArt::kButton,
                                      kAccent, std::move(onClick))
                        ->gameObject;
    constexpr float kFont = 48, kIcon = 60, kGap = 22;
    float captionX = 0;
    if (icon) {
        // The caption's width is estimated from its length (bold capitals run wide): close enough to
        // centre the pair and keep the icon off the first letter.
        const float textWidth = 0.8f * kFont * static_cast<float>(caption.size());
        // The left edge of the icon, gap and caption taken as one block centred on 0. For "RATE"
        // the text is 0.8 * 48 * 4 = 153.6 wide and the block 235.6, so left is -117.8, the icon's
        // centre -87.8 and the caption's centre 41, which puts the right edge at 117.8.
        const float left = -(kIcon + kGap + textWidth) / 2;
        Icon("Icon", o, icon, {left + kIcon / 2, 0}, {kIcon, kIcon}, kDarkText);
        captionX = left + kIcon + kGap + textWidth / 2;
    }
    Text(name + "Caption", o, {captionX, 0}, size, kFont, caption, kDarkText)->fontStyle = FontStyle::Bold;
    return o;
}

}  // namespace

GameObject* Build(GameObject* parent) {
    // The root stays inactive while the tree is built, so Pause::OnEnable runs with its overlay,
    // panel and switch faces already in place.
    GameObject* root = GameObject::Create("Pause", parent, false);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<RectTransform>()->Stretch();
    auto* pause = root->AddComponent<Pause>();

    pause->imgFade = UiKit::FullScreen("PauseFade", root, Color::Black().WithAlpha(kDimAlpha), false);

    RectTransform* popup = Element("PausePopup", root, {0.5f, 0.5f}, {0, 0}, {800, 1400}, false);
    pause->rtPausePopup = popup;
    GameObject* panel = popup->gameObject;
    UiKit::Panel(panel, {800, 1400}, "PanelMiddle");
    // Time control hangs on the panel object itself, so whatever shows or hides the panel also
    // stops or restarts the battle.
    panel->AddComponent<PausePopupTime>()->pause = pause;

    Text("Title", panel, {0, 570}, {700, 120}, 72, "PAUSE", Color::White())->fontStyle = FontStyle::Bold;
    // A thin rule under the title.
    Fill(Element("TitleRule", panel, UiKit::kCentre, {0, 490}, {640, 3})->gameObject, kMuted.WithAlpha(0.4f))
        ->raycastTarget = false;
    // The rows are placed from the panel's centre: switches 140 apart, from 400 down to -20, and
    // buttons 160 apart, from -200 down to -520. With buttons 120 high that leaves gaps of 40, and
    // the last one ends at -580, inside the panel's lower edge at -700. A new row means moving the
    // ones below it.
    Toggle(
        "BtnBGM", panel, 400, "Music", [pause] { pause->GetBtnBGM(); }, pause->goBtnBGMON,
        pause->goBtnBGMOFF);
    Toggle(
        "BtnEffect", panel, 260, "Effects", [pause] { pause->GetBtnEffect(); }, pause->goBtnEffectON,
        pause->goBtnEffectOFF);
    Toggle(
        "BtnMotion", panel, 120, "Reduce motion", [pause] { pause->GetBtnMotion(); }, pause->goBtnMotionON,
        pause->goBtnMotionOFF);
    Toggle(
        "BtnDamageNumbers", panel, -20, "Damage numbers", [pause] { pause->GetBtnDamageNumbers(); },
        pause->goBtnDamageNumbersON, pause->goBtnDamageNumbersOFF);
    ButtonAt(
        "BtnRate", panel, {0, -200}, kButtonSize, "RATE", [pause] { pause->GetBtnRate(); },
        BattleArt::kIconStar);
    ButtonAt(
        "BtnHome", panel, {0, -360}, kButtonSize, "HOME", [pause] { pause->GetBtnHome(); },
        BattleArt::kIconHome);
    ButtonAt("BtnClose", panel, {0, -520}, kButtonSize, "CLOSE", [pause] { pause->GetBtnClose(); });
    return root;
}

GameObject* OptionButton(GameObject* hud, Pause& pause) {
    GameObject* o = Element("BtnOption", hud, {1, 1}, {-80, -150}, {120, 120})->gameObject;
    Sprite(o, BattleArt::kHudPanel);
    // Two bars: the usual pause sign.
    for (const float x : {-18.0f, 18.0f}) {
        // The bars lie on top of the button, so they must not catch the press meant for it. At 22
        // wide and centred on -18 and 18, they leave a gap of 14.
        Fill(Element("Bar", o, UiKit::kCentre, {x, 0}, {22, 64})->gameObject, kDarkText)->raycastTarget =
            false;
    }
    // This button lives in the HUD's tree and may outlast the menu, so it holds a Ref and checks
    // it on each press. The menu's own buttons capture a plain pointer because they sit under the
    // same root as Pause.
    Ref<Pause> target = &pause;
    o->AddComponent<Button>()->onClick = [target] {
        if (target) target->GetBtnOption();
    };
    return o;
}
}  // namespace PauseMenu
