/*
 * Builds the turret cards and the ship rows from one shared frame and one shared action button.
 * Each template lays out the frame, adds its card component, then hands the labels, images and
 * buttons to that component's fields; the texts that depend on a turret are left empty for later.
 * Button presses go to methods of the card, or of the list manager for the assist row. Labels that
 * must follow changing progress get a function to ask instead of a fixed text. Prices come back
 * through an out pointer, so they are stored after the button is made.
 */
#include "game/scenes/turret_card_templates.h"

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_kit.h"
#include "game/art/battle_art.h"
#include "game/art/list_art.h"
#include "game/art/results_art.h"
#include "game/hangar/assist_upgrade.h"
#include "game/hangar/card_progress.h"
#include "game/hangar/ship_hp_upgrade.h"
#include "game/hangar/store_turret_button_setting_self.h"
#include "game/hangar/turret_button_manager.h"
#include "game/hangar/turret_button_setting_self.h"
#include "game/hangar/turret_change_button_self_setting.h"
#include "game/hangar/turret_sell_button_self_setting.h"
#include "game/ui/call.h"
#include "game/ui/hold_repeat.h"
#include "game/ui/palette.h"
#include "game/ui/ui_kit.h"

namespace TurretCardTemplates {
namespace {
using UiKit::kCentre;

constexpr Color kCyan = ArtKit::kPlayerCyan;
constexpr Color kGold = ArtKit::kGold;
constexpr Color kOrange = Palette::kSellOrange;
constexpr Color kGrey = Color::Hex(0x4A5570);
constexpr Color kDarkText = ArtKit::kNavy;
constexpr Color kDim = Color(1, 1, 1, 0.7f);
constexpr Vector2 kButtonSize{240, 120};
constexpr Vector2 kButtonAt{340, -10};

/// The parts every card and row has.
struct Frame {
    // Pointers into the object tree, which owns the parts; the struct merely carries them from
    // CardFrame to the template that wires them.
    Label* name;
    Label* level;
    Label* detail;
    Image* holder;
};

void Slice(Image* image) {
    // Equal borders on the four sides keep the corners' shape when the picture is stretched,
    // whether to the 164 square holder or the 240 x 120 button.
    image->sliceBorder = {ResultsArt::kButtonSlice, ResultsArt::kButtonSlice, ResultsArt::kButtonSlice,
                          ResultsArt::kButtonSlice};
}

Frame CardFrame(GameObject& root, const std::string& name) {
    root.name = name;
    auto* rt = root.AddComponent<RectTransform>();
    // Anchor and pivot are both the top centre, so y 0 puts the card's top edge on its parent's
    // top and cards further down take a negative y.
    rt->Place({0.5f, 1}, {0, 0}, {kCardWidth, kCardHeight}, {0.5f, 1});
    UiKit::Panel(&root, {kCardWidth, kCardHeight}, "Middle");
    Image* holder =
        UiKit::Sprite(UiKit::Element("Preview", &root, kCentre, {-375, 0}, {164, 164})->gameObject,
                      ResultsArt::kButtonOutline);
    Slice(holder);
    // The holder takes no presses, so they reach what lies behind it.
    holder->raycastTarget = false;
    Frame f{};
    f.holder = holder;
    // The three text boxes are 470 wide around x -45, spanning -280 to 190. That fits between the
    // holder's right edge at -293 and the action button's left edge at 220.
    f.name = UiKit::Text("Name", &root, {-45, 50}, {470, 60}, 48, "", Color::White(), TextAlign::Left);
    f.name->fontStyle = FontStyle::Bold;
    f.level = UiKit::Text("Level", &root, {-45, -2}, {470, 48}, 40, "", kCyan, TextAlign::Left);
    f.detail = UiKit::Text("Damage", &root, {-45, -52}, {470, 44}, 32, "", kDim, TextAlign::Left);
    return f;
}

/// The cyan edge bar and the "EQUIPPED" tag of a mounted turret, hidden until the card shows it.
GameObject* EquippedMark(GameObject& root, bool withTag = true) {
    GameObject* mark =
        UiKit::Element("Equipped", &root, kCentre, {0, 0}, {kCardWidth, kCardHeight}, false)->gameObject;
    // With a 960 wide card the bar's centre is at -472, so it covers -478 to -466, just inside the
    // left edge, and stops 12 units short of the top and bottom.
    UiKit::Fill(UiKit::Element("EdgeBar", mark, kCentre, {-kCardWidth / 2 + 8, 0}, {12, kCardHeight - 24})
                    ->gameObject,
                kCyan)
        ->raycastTarget = false;
    // The tag spans y 60 to 94, clear of the action button, whose top edge is at 50, and still
    // inside the card, whose top is at 100.
    if (withTag)
        UiKit::Text("Tag", mark, {kButtonAt.x, 77}, {kButtonSize.x, 34}, 28, "EQUIPPED", kCyan)->fontStyle =
            FontStyle::Bold;
    return mark;
}

/// An action button: a caption over a price with a coin, or a caption alone. Returns the face; the price
/// label (when asked for) through `price`.
RectTransform* ActionButton(GameObject& root, const std::string& name, const char* sprite, Color face,
                            const std::string& caption, Color text, std::function<void()> onClick,
                            Label** price = nullptr, bool active = true) {
    RectTransform* button = UiKit::ButtonFace(name, &root, kCentre, kButtonAt, kButtonSize, sprite, face,
                                              std::move(onClick), active);
    Slice(button->gameObject->GetComponent<Image>());
    GameObject* o = button->gameObject;
    // A null `price` selects the plain face with a centred caption. Otherwise the caption moves up
    // to y 26 to leave room for the coin and the price below it.
    if (!price) {
        UiKit::Text("Caption", o, {0, 0}, {220, 60}, 36, caption, text)->fontStyle = FontStyle::Bold;
        return button;
    }
    UiKit::Text("Caption", o, {0, 26}, {220, 40}, 30, caption, text)->fontStyle = FontStyle::Bold;
    UiKit::Icon("Coin", o, BattleArt::kCoin, {-72, -20}, {40, 40});
    *price = UiKit::Text("Price", o, {22, -20}, {160, 50}, 38, "", text);
    (*price)->fontStyle = FontStyle::Bold;
    return button;
}

// A template because the card classes are separate types that happen to share these field names.
// The store card has no level field filled here, so StoreCard sets its own.
template <typename Card>
void FillOwned(Card* card, const Frame& f) {
    card->text_Name = f.name;
    card->text_Level = f.level;
    card->text_DMG = f.detail;
    card->img_bg = f.holder;
}

/// The small "+N next level" label, at the right end of the level line, kept up to date from `gain`.
void NextLevelLabel(GameObject& root, std::function<float()> gain) {
    // Uses the same box as the level label but aligns right, so the two share one line; a very
    // long text in either could run into the other.
    Label* label = UiKit::Text("NextLevel", &root, {-45, -2}, {470, 48}, 30, "", kGold, TextAlign::Right);
    LiveCardText::Attach(*label, [gain = std::move(gain)] { return CardProgress::NextLevel(gain()); });
}

/// Makes the action button `button` repeat `action` while it is held.
Button* Repeating(RectTransform* button, std::function<void()> action) {
    // Needs a face made by ActionButton, since the Button component is looked up on it and used
    // without a null check.
    Button* face = button->gameObject->GetComponent<Button>();
    HoldRepeat::Wire(*face, std::move(action));
    return face;
}

}  // namespace

// The caller owns the `price` variable and receives the label in it before this returns; passing
// null gives the face without coin and price.
RectTransform* BuyButton(GameObject& root, std::function<void()> onClick, Label** price) {
    return ActionButton(root, "Buy", ResultsArt::kButton, kGold, "BUY", kDarkText, std::move(onClick), price);
}
RectTransform* UpgradeButton(GameObject& root, std::function<void()> onClick, Label** price) {
    return ActionButton(root, "Upgrade", ResultsArt::kButton, kCyan, "UPGRADE", kDarkText, std::move(onClick),
                        price);
}
// No price is requested, so this is the caption-only form.
RectTransform* EquipButton(GameObject& root, std::function<void()> onClick) {
    return ActionButton(root, "Equip", ResultsArt::kButton, kCyan, "EQUIP", kDarkText, std::move(onClick));
}

using UiKit::Call;

void UpgradeCard(GameObject& root) {
    const Frame f = CardFrame(root, "UpgradeCard");
    auto* card = root.AddComponent<TurretButtonSettingSelf>();
    FillOwned(card, f);
    Label* price = nullptr;
    const auto upgrade = Call(card, &TurretButtonSettingSelf::GetBtnUpgrade);
    // The same callback is passed twice, once as the button's click handler and once as the action
    // to repeat while held. `price` is filled inside this statement, so it can be stored only
    // afterwards.
    card->btn_upgrade = Repeating(UpgradeButton(root, upgrade, &price), upgrade);
    card->text_upgradePrice = price;
    card->go_equipped = EquippedMark(root);
    Ref<TurretButtonSettingSelf> self = card;
    // The index is read through the card at each call, because this template does not set it. A
    // card that is gone yields a gain of 0.
    NextLevelLabel(root, [self] { return self ? CardProgress::TurretGain(self->i_myIndex) : 0.0f; });
}

void SellCard(GameObject& root) {
    const Frame f = CardFrame(root, "SellCard");
    auto* card = root.AddComponent<TurretSellButtonSelfSetting>();
    FillOwned(card, f);
    Label* price = nullptr;
    // The sell button and the grey face below share one place and size. The sell button starts
    // shown and the grey one hidden, so a fresh card has one of them visible.
    card->go_btn_sell = ActionButton(root, "Sell", ResultsArt::kButton, kOrange, "SELL", kDarkText,
                                     Call(card, &TurretSellButtonSelfSetting::GetBtnSell), &price)
                            ->gameObject;
    card->text_sellPrice = price;
    // Mounted turrets cannot be sold: a grey face in the sell button's place that takes no press.
    GameObject* inert =
        UiKit::Element("SellEquipped", &root, kCentre, kButtonAt, kButtonSize, false)->gameObject;
    Slice(UiKit::Sprite(inert, ResultsArt::kButton, kGrey));
    UiKit::Text("Caption", inert, {0, 0}, {220, 60}, 34, "EQUIPPED", kDim)->fontStyle = FontStyle::Bold;
    card->go_btn_sell_equipped = inert;
    card->go_equipped = EquippedMark(root, /*withTag=*/false);  // the grey face says it already
}

void ChangeCard(GameObject& root) {
    const Frame f = CardFrame(root, "ChangeCard");
    auto* card = root.AddComponent<TurretChangeButtonSelfSetting>();
    FillOwned(card, f);
    card->go_equipBTN =
        EquipButton(root, Call(card, &TurretChangeButtonSelfSetting::GetBtnChange))->gameObject;
    // Takes the same place as the equip button and starts hidden, so the card can swap the two by
    // toggling their objects.
    card->go_equippedBTN =
        ActionButton(root, "TakeOff", ResultsArt::kButtonOutline, Color::White(), "TAKE OFF", kCyan,
                     Call(card, &TurretChangeButtonSelfSetting::GetBtnRemove), nullptr,
                     /*active=*/false)
            ->gameObject;
    card->go_equippedBG = EquippedMark(root);
}

void StoreCard(GameObject& root) {
    const Frame f = CardFrame(root, "StoreCard");
    auto* card = root.AddComponent<StoreTurretButtonSettingSelf>();
    card->text_Name = f.name;
    card->text_DMG = f.detail;
    card->img_bg = f.holder;
    // The store card reuses the level line for the owned count, in gold instead of cyan.
    f.level->color = kGold;
    Ref<StoreTurretButtonSettingSelf> self = card;
    // Index -1 stands for no turret when the card no longer exists.
    LiveCardText::Attach(*f.level, [self] { return CardProgress::Owned(self ? self->i_myIndex : -1); });
    Label* price = nullptr;
    RectTransform* button =
        BuyButton(root, Call(card, &StoreTurretButtonSettingSelf::GetBtnBUYTurret), &price);
    card->btn_buy = button->gameObject->GetComponent<Button>();
    card->text_buyPrice = price;
}

void ShipRows(GameObject* content, TurretButtonManager& lists) {
    const auto row = [content](const char* name, int index, const char* icon) {
        // Woken once wired: the hit-point row refreshes itself when it becomes active.
        GameObject* o = GameObject::Create(name, content, false);
        const Frame f = CardFrame(*o, name);
        // Replaces the position from CardFrame. Row 0 starts one top gap below the content's top,
        // and row 1 lies a further 200 plus one card gap lower.
        o->GetComponent<RectTransform>()->anchoredPosition = {
            0, -TurretButtonManager::kUpgradeTopGap - (kCardHeight + TurretButtonManager::kCardGap) * index};
        UiKit::Icon("Icon", f.holder->gameObject, icon, {0, 0}, {110, 110}, kCyan);
        return std::pair{o, f};
    };

    auto [ship, shipFrame] = row("ShipHPRow", 0, ListArt::kIconShipHP);
    shipFrame.name->text = "Ship HP";
    auto* hp = ship->AddComponent<ShipHPUpgrade>();
    hp->text_lv = shipFrame.level;
    hp->text_HP = shipFrame.detail;
    Label* hpPrice = nullptr;
    const auto shipUp = Call(hp, &ShipHPUpgrade::GetBtnShipUpgrade);
    // Holding the button repeats the same ship upgrade that a single press makes.
    hp->btn_upgrade = Repeating(
        ActionButton(*ship, "Upgrade", ResultsArt::kButton, kCyan, "UPGRADE", kDarkText, shipUp, &hpPrice),
        shipUp);
    // The ship's gain needs no turret index, so the function is passed directly without a card
    // reference.
    NextLevelLabel(*ship, CardProgress::ShipGain);
    hp->text_upgradePrice = hpPrice;
    lists.shipHPupgrade = hp;

    auto [assist, assistFrame] = row("AssistRow", 1, ListArt::kIconAssist);
    assistFrame.name->text = "Assist";
    lists.assistUpgrade = assist->AddComponent<AssistUpgrade>();
    // The assist row's labels, button and price belong to the list manager, unlike the ship row's,
    // which belong to its own component.
    lists.text_assitLv = assistFrame.level;
    lists.text_assitDMG = assistFrame.detail;
    Label* assistPrice = nullptr;
    const auto assistUp = Call(&lists, &TurretButtonManager::AssistLvUP);
    lists.btn_assistUpgrade = Repeating(ActionButton(*assist, "Upgrade", ResultsArt::kButton, kCyan,
                                                     "UPGRADE", kDarkText, assistUp, &assistPrice),
                                        assistUp);
    NextLevelLabel(*assist, CardProgress::AssistGain);
    lists.text_assistUpgradePrice = assistPrice;
    // Both rows stay inactive until this point, so their components wake with labels, buttons and
    // prices already assigned.
    ship->SetActive(true);
    assist->SetActive(true);
}
}  // namespace TurretCardTemplates
