/*
 * Builds the tutorial as two nested objects: a root that carries the Tutorial component and an
 * overlay that holds everything the player sees. Each helper adds one group of elements to the
 * overlay and stores it in the Tutorial's fields, and button presses go back to the Tutorial's
 * methods through Call. Nothing here decides when an element shows. The build order is also the
 * order of the overlay's children, from the fade first to the hand last.
 */
#include "game/scenes/tutorial_template.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/art/battle_art.h"
#include "game/art/tutorial_art.h"
#include "game/hangar/home_ui.h"
#include "game/hangar/tutorial.h"
#include "game/scenes/turret_card_templates.h"
#include "game/scenes/turret_list_template.h"
#include "game/ui/call.h"
#include "game/ui/hangar_kit.h"
#include "game/ui/ui_kit.h"

namespace TutorialTemplate {
namespace {
using UiKit::Element;
using UiKit::kCentre;
using UiKit::Text;

using UiKit::Call;

// The panel's picture takes its name from the popup's, so "ConsentPopup" gets
// "ConsentPopupMiddle".
RectTransform* Popup(const std::string& name, GameObject* parent, Vector2 size) {
    RectTransform* rt = Element(name, parent, kCentre, {0, 0}, size, false);
    UiKit::Panel(rt->gameObject, size, name + "Middle");
    return rt;
}

// Positions are offsets from the popup's centre with y upward. The title at 200 with a height of
// 90 reaches 245, inside the half height of 320.
void ConsentPopup(GameObject* overlay, Tutorial& tutorial) {
    RectTransform* popup = Popup("ConsentPopup", overlay, {900, 640});
    tutorial.rt_gdpr_popup = popup;
    GameObject* body = popup->gameObject;
    Text("ConsentTitle", body, {0, 200}, {800, 90}, 64, "Welcome, pilot!", HangarKit::kAccent)->fontStyle =
        FontStyle::Bold;
    Text("ConsentText", body, {0, 40}, {800, 140}, 40, "Your progress is saved on this device.",
         Color::White());
    HangarKit::CaptionButton("ConsentClose", body, kCentre, {0, -190}, {480, HangarKit::kButtonHeight}, "OK",
                             HangarKit::kAccent, Call(tutorial, &Tutorial::GetBtnGDPRClose));
}

void RewardPopup(GameObject* overlay, Tutorial& tutorial) {
    RectTransform* popup = Popup("RewardPopup", overlay, {800, 800});
    tutorial.rt_finishPopup = popup;
    GameObject* body = popup->gameObject;
    Text("RewardTitle", body, {0, 290}, {720, 90}, 64, "Well done, pilot!", HangarKit::kAccent)->fontStyle =
        FontStyle::Bold;
    Text("RewardText", body, {0, 190}, {720, 70}, 40, "Your ship is armed. A reward:", Color::White());
    UiKit::Icon("RewardCoin", body, BattleArt::kCoin, {-150, 20}, {150, 150});
    // The amount is fixed text, not read from the Tutorial, so a different reward needs a change
    // here too.
    Label* amount =
        Text("RewardAmount", body, {90, 20}, {360, 160}, 120, "3,000", ArtKit::kGold, TextAlign::Left);
    amount->fontStyle = FontStyle::Bold;
    HangarKit::CaptionButton("RewardCollect", body, kCentre, {0, -260}, {480, HangarKit::kButtonHeight},
                             "COLLECT", ArtKit::kGold, Call(tutorial, &Tutorial::GetBtnFinishReward));
}

/// The four tab copies, laid over the real tabs each time they are shown.
void TabCopies(GameObject* overlay, Tutorial& tutorial) {
    // Four tabs of 250 take 1000 of the 1040 width, and the height is that of one tab.
    GameObject* bar = Element("TabCopies", overlay, kCentre, {0, 0}, {1040, 120})->gameObject;
    // This array and `presses` both follow TabButton's index, so entry i of each must belong to
    // the same tab.
    Ref<GameObject>* copies[4] = {&tutorial.go_menu_upgrade, &tutorial.go_menu_buy, &tutorial.go_menu_sell,
                                  &tutorial.go_menu_change};
    // The sell tab has no handler: its copy is there to be seen, and the null is skipped in the
    // loop.
    void (Tutorial::*presses[4])() = {&Tutorial::GetBtnUpgradeTap, &Tutorial::GetBtnStore, nullptr,
                                      &Tutorial::GetBtnEquipTap};
    for (int i = 0; i < 4; ++i) {
        Button* tab = TurretListTemplate::TabButton(bar, i, tutorial.img_menu_active[static_cast<size_t>(i)],
                                                    tutorial.img_menu_inactive[static_cast<size_t>(i)]);
        if (presses[i]) tab->onClick = Call(tutorial, presses[i]);
        // Hidden and not pressable are separate states, so a copy needs both switched on before it
        // answers a press.
        tab->interactable = false;
        tab->gameObject->SetActive(false);
        *copies[i] = tab->gameObject;
    }
}

void OverlayButtons(GameObject* overlay, Tutorial& tutorial) {
    // Each on a holder of a card's size, so the buttons are built exactly as on a card; they are
    // moved over the card's own button when shown.
    GameObject* holder = Element("CardButtons", overlay, kCentre, {0, 0},
                                 {TurretCardTemplates::kCardWidth, TurretCardTemplates::kCardHeight})
                             ->gameObject;
    // The card builders hand their price labels back through these pointers, so they are copied to
    // the tutorial only after both calls.
    Label* buyPrice = nullptr;
    Label* upgradePrice = nullptr;
    tutorial.go_btn_BUY =
        TurretCardTemplates::BuyButton(*holder, Call(tutorial, &Tutorial::GetBtnTurretBuy), &buyPrice)
            ->gameObject;
    tutorial.go_btn_equip =
        TurretCardTemplates::EquipButton(*holder, Call(tutorial, &Tutorial::GetBtnEquip))->gameObject;
    tutorial.go_btn_upgrade =
        TurretCardTemplates::UpgradeButton(*holder, Call(tutorial, &Tutorial::GetBtnUpgrade), &upgradePrice)
            ->gameObject;
    tutorial.text_buyPrice = buyPrice;
    tutorial.text_upgradePrice = upgradePrice;
    // Hidden only once all three are built. The list holds pointers to the tutorial's own fields,
    // so no reference is copied.
    for (const Ref<GameObject>* o : {&tutorial.go_btn_BUY, &tutorial.go_btn_equip, &tutorial.go_btn_upgrade})
        (*o)->SetActive(false);
}

GameObject* PointMark(const char* name, GameObject* overlay) {
    RectTransform* rt = Element(name, overlay, kCentre, {0, 0}, {128, 128}, false);
    // At this size one unit is one art pixel: 30 of the 128 units lie below the point and 98
    // above. The float literal matters, as 30 / 128 in integers would be 0.
    rt->pivot = {0.5f, 30.0f / 128};  // the ring's centre sits on the point
    // The mark lies over the thing it points at, so it must not catch the press meant for it.
    UiKit::Sprite(rt->gameObject, TutorialArt::kPointMark)->raycastTarget = false;
    return rt->gameObject;
}

// Both finger pictures are children of one moving object, so placing `rt_handle` places both and
// swapping them causes no jump.
void Hand(GameObject* overlay, Tutorial& tutorial) {
    RectTransform* hand = Element("Hand", overlay, kCentre, {0, 0}, {kHandSize, kHandSize}, false);
    hand->pivot = TutorialArt::kHandTip;  // the fingertip lands on the target's centre
    tutorial.rt_handle = hand;
    // `ref` points at the Tutorial's field, so the assignment at the end of the loop fills
    // go_handle0 on the first pass and go_handle1 on the second.
    for (const auto& [name, sprite, ref] :
         {std::tuple{"Finger", TutorialArt::kHandUp, &tutorial.go_handle0},
          std::tuple{"FingerPressed", TutorialArt::kHandPressed, &tutorial.go_handle1}}) {
        GameObject* frame =
            Element(name, hand->gameObject, kCentre, {0, 0}, {kHandSize, kHandSize})->gameObject;
        // Replaces the fixed size given above, so the frame follows the size of the hand.
        frame->GetComponent<RectTransform>()->Stretch();
        UiKit::Sprite(frame, sprite)->raycastTarget = false;
        *ref = frame;
    }
}
}  // namespace

Tutorial* Build(GameObject* parent, HomeUI& ui) {
    // Created inactive and left so, which means every field is wired before the Tutorial first
    // becomes active.
    GameObject* root = GameObject::Create("Tutorial", parent, false);
    root->AddComponent<RectTransform>()->Stretch();
    auto* tutorial = root->AddComponent<Tutorial>();

    // Inactive in its own right: activating the root alone starts the script but shows nothing
    // until the overlay is activated too.
    GameObject* overlay = GameObject::Create("TutorialOverlay", root, false);
    overlay->AddComponent<RectTransform>()->Stretch();
    tutorial->go_tutorial = overlay;
    // Takes every press it covers, even when faded to nothing.
    tutorial->img_fade = UiKit::FullScreen("TutorialFade", overlay, Color(0, 0, 0, 0), false);
    TabCopies(overlay, *tutorial);
    OverlayButtons(overlay, *tutorial);
    tutorial->go_point0 = PointMark("PointSlot", overlay);
    tutorial->go_point1 = PointMark("PointEquip", overlay);
    ConsentPopup(overlay, *tutorial);
    RewardPopup(overlay, *tutorial);
    Hand(overlay, *tutorial);

    // HomeUI gets the script's object and the visible group separately, so that it can switch each
    // on its own.
    ui.go_tutorialScript = root;
    ui.go_tutorialGroup = overlay;
    return tutorial;
}
}  // namespace TutorialTemplate
