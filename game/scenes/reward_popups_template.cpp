/*
 * Assembles the two reward popups as inactive object trees and hands their pieces to the
 * components that drive them. BuildDailyPopup puts a dimmer and a body with one DayTile per gift
 * under the canvas and stores the parts in the HomeUI it is given, while BuildFreeGiftPanel
 * creates its own FreeGift and fills that one's fields. Nothing is shown or animated here: the
 * components do that later through the stored pointers, and button presses reach them through a
 * Ref held by each click handler.
 */
#include "game/scenes/reward_popups_template.h"

#include <string>

#include "engine/core/number_format.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_kit.h"
#include "game/art/battle_art.h"
#include "game/hangar/free_gift.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/home_ui.h"
#include "game/ui/palette.h"
#include "game/ui/ui_kit.h"

namespace RewardPopups {
namespace {
using UiKit::kCentre;
constexpr Color kDarkText = Palette::kNavy;
constexpr Color kDimText = Palette::kPanelEdge;
constexpr Color kTile = Palette::kRow;
constexpr float kGiftDimAlpha = 0.7f;
constexpr float kBoxSlice = 26;  // the rounded box's corners, kept round at any size

// Returns the image it was given, so a caller can set the border and go on to raycastTarget in one
// expression.
Image* Rounded(Image* image) {
    image->sliceBorder = {kBoxSlice, kBoxSlice, kBoxSlice, kBoxSlice};
    return image;
}

// The caption is a child of the face and has its full size, so switching the face on or off takes
// the text with it. Its object is named after the button, for example "BtnGiftCollectCaption".
RectTransform* CaptionedButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                               Color colour, const std::string& caption, std::function<void()> onClick,
                               bool active = true) {
    RectTransform* face = UiKit::ButtonFace(name, parent, kCentre, position, size, "rounded_box", colour,
                                            std::move(onClick), active);
    Rounded(face->gameObject->GetComponent<Image>());
    UiKit::Text(name + "Caption", face->gameObject, {0, 0}, size, 48, caption, kDarkText)->fontStyle =
        FontStyle::Bold;
    return face;
}

// One day's tile: its number, a coin and the amount; the collected mark covers it once taken.
GameObject* DayTile(GameObject* popup, int day, float x, HomeUI& home) {
    // The gold edge of the gift on offer: a slightly larger box behind the tile.
    GameObject* today =
        UiKit::Element("Day" + std::to_string(day) + "Today", popup, kCentre, {x, 60}, {276, 456}, false)
            ->gameObject;
    // At 276 by 456 behind a tile of 260 by 440, 8 units of gold show on each side. It is created
    // before the tile because later siblings are drawn on top.
    Rounded(UiKit::Sprite(today, "rounded_box", ArtKit::kGold))->raycastTarget = false;
    // Added for every day, in day order, so day 1 is at index 0.
    home.go_dayToday.push_back(today);
    GameObject* tile =
        UiKit::Element("Day" + std::to_string(day), popup, kCentre, {x, 60}, {260, 440})->gameObject;
    Rounded(UiKit::Sprite(tile, "rounded_box", kTile))->raycastTarget = false;
    UiKit::Text("DayLabel", tile, {0, 160}, {240, 70}, 44, "DAY " + std::to_string(day), Color::White())
        ->fontStyle = FontStyle::Bold;
    UiKit::Icon("Coin", tile, BattleArt::kCoin, {0, 20}, {140, 140});
    // The amount is read once, while building; DailyCoin takes the day counted from 1, not the
    // list index.
    UiKit::Text("Amount", tile, {0, -130}, {250, 70}, 44,
                FormatN0(static_cast<long long>(HomeUI::DailyCoin(day))), ArtKit::kGold)
        ->fontStyle = FontStyle::Bold;
    // Created as the tile's last child so that it covers the label, coin and amount, which still
    // show faintly through its 0.75 alpha.
    GameObject* mark = UiKit::Element("Got", tile, kCentre, {0, 0}, {260, 440}, /*active=*/false)->gameObject;
    Image* cover = Rounded(UiKit::Sprite(mark, "rounded_box", ArtKit::kNavy.WithAlpha(0.75f)));
    cover->raycastTarget = false;
    UiKit::Icon("Tick", mark, "circle", {0, 20}, {150, 150}, ArtKit::kPlayerCyan);
    UiKit::Text("TickText", mark, {0, 20}, {150, 150}, 40, "GOT", kDarkText)->fontStyle = FontStyle::Bold;
    return mark;
}
}  // namespace

// Dimmer and body are siblings, not parent and child, so each has to be switched on separately.
// The dimmer comes first to lie under the body.
void BuildDailyPopup(GameObject* canvas, HomeUI& home) {
    // Full screen and a raycast target: the dimmer takes every press around the popup.
    Image* fade = UiKit::FullScreen("DailyFade", canvas, Color(0, 0, 0, 0), /*active=*/false);
    // The colour starts at alpha 0, so activating the dimmer alone darkens nothing; its alpha has
    // to be raised through img_fade_daily.
    fade->SetSprite("white");
    home.img_fade_daily = fade;

    RectTransform* popup =
        UiKit::Element("DailyPopup", canvas, kCentre, {0, 0}, {900, 1000}, /*active=*/false);
    UiKit::Panel(popup->gameObject, {900, 1000}, "DailyPopupBody");
    UiKit::Text("Title", popup->gameObject, {0, 400}, {840, 100}, 64, "DAILY REWARD", Color::White())
        ->fontStyle = FontStyle::Bold;
    UiKit::Text("Hint", popup->gameObject, {0, 320}, {840, 60}, 36,
                "A gift for each of your first three days", kDimText);
    // DayTile and the loop below only append, so without clearing, a second build for the same
    // HomeUI would leave the old tiles' entries in front and shift the day indices.
    home.go_dayGot.clear();
    home.go_dayToday.clear();
    for (int day = 1; day <= HomeUI::kDailyGifts; ++day) {
        // Days 1, 2 and 3 land at x = -290, 0 and 290. That leaves 30 units between tiles and 14
        // between gold edges, and the outermost edge reaches 428, inside the body's half width of
        // 450.
        GameObject* mark =
            DayTile(popup->gameObject, day, -290.f + 290.f * static_cast<float>(day - 1), home);
        // Only the first two marks are ever shown: the third gift is the last.
        if (day < HomeUI::kDailyGifts) home.go_dayGot.push_back(mark);
    }
    // The handler keeps a Ref and looks it up at each press, so a press after the HomeUI has gone
    // does nothing.
    Ref<HomeUI> owner = &home;
    RectTransform* collect = CaptionedButton(kDailyCollectName, popup->gameObject, {0, -360}, {520, 120},
                                             ArtKit::kGold, "COLLECT", [owner] {
                                                 if (HomeUI* h = owner.get()) h->GetBtnDailyGot();
                                             });
    home.rt_dailyPopup = popup;
    home.btn_dailyGot = collect->gameObject->GetComponent<Button>();
}

GameObject* BuildFreeGiftPanel(GameObject* canvas) {
    // Built inactive with its parts, so its start-up (which counts the visit) runs only when the hangar
    // switches it on.
    GameObject* panel = GameObject::Create("FreeGift", canvas, /*active=*/false);
    panel->AddComponent<RectTransform>()->Stretch();
    auto* gift = panel->AddComponent<FreeGift>();
    Ref<FreeGift> owner = gift;

    // A second inactive level: switching the panel on starts FreeGift but shows nothing until this
    // group is activated too.
    GameObject* group = GameObject::Create("GiftPopupGroup", panel, /*active=*/false);
    group->AddComponent<RectTransform>()->Stretch();
    UiKit::FullScreen("GiftFade", group, Color::Black().WithAlpha(kGiftDimAlpha))->SetSprite("white");

    RectTransform* popup = UiKit::Element("GiftPopup", group, kCentre, {0, 0}, {800, 800});
    UiKit::Panel(popup->gameObject, {800, 800}, "GiftPopupBody");
    UiKit::Text("Title", popup->gameObject, {0, 300}, {740, 100}, 64, "FREE GIFT", Color::White())
        ->fontStyle = FontStyle::Bold;
    UiKit::Icon("Coin", popup->gameObject, BattleArt::kCoin, {0, 110}, {200, 200});
    // Left empty here; the amount is written later through text_coinValue.
    Label* value = UiKit::Text("CoinValue", popup->gameObject, {0, -70}, {740, 140}, 120, "", ArtKit::kGold);
    value->fontStyle = FontStyle::Bold;
    // Shares its place and size with the video button below, and both start inactive. They are
    // alternatives: with both on, the video button, created later, would cover this one.
    RectTransform* free = CaptionedButton(
        kGiftFreeName, popup->gameObject, {0, -270}, {520, 120}, ArtKit::kGold, "COLLECT",
        [owner] {
            if (FreeGift* g = owner.get()) g->GetBtnCoinGetFree();
        },
        /*active=*/false);
    RectTransform* ads = CaptionedButton(
        kGiftAdsName, popup->gameObject, {0, -270}, {520, 120}, ArtKit::kPlayerCyan, "WATCH VIDEO",
        [owner] {
            if (FreeGift* g = owner.get()) g->GetBtnAds();
        },
        /*active=*/false);
    // Belongs to the group rather than the popup, so moving or scaling the popup leaves it alone.
    // Centred at 360 with a half size of 55, it reaches 415 and overhangs the body's corner by 15
    // units.
    RectTransform* close = UiKit::ButtonFace(kGiftCloseName, group, kCentre, {360, 360}, {110, 110}, "circle",
                                             ArtKit::kPanelEdge, [owner] {
                                                 // Played before the owner is looked up, so the click
                                                 // is heard even when there is no FreeGift left to
                                                 // close.
                                                 HangarSound::Play("btn");
                                                 if (FreeGift* g = owner.get()) g->ClsoePopup();
                                             });
    UiKit::Text("X", close->gameObject, {0, 0}, {110, 110}, 52, "X", kDarkText)->fontStyle = FontStyle::Bold;

    gift->go_popupGroup = group;
    gift->rt_popup = popup;
    gift->rt_btnClose = close;
    gift->text_coinValue = value;
    // The whole objects are stored, not their Button components, so that face and caption can be
    // switched together.
    gift->go_btnFree = free->gameObject;
    gift->go_btnAds = ads->gameObject;
    return panel;
}
}  // namespace RewardPopups
