#include "game/scenes/hangar_screen_template.h"

#include <string>

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/art/battle_art.h"
#include "game/art/hangar_art.h"
#include "game/art/results_art.h"
#include "game/hangar/home_ui.h"
#include "game/hangar/stage_lock_cover.h"
#include "game/hangar/stage_locks.h"
#include "game/scenes/hangar_popups_template.h"
#include "game/scenes/settings_popup_template.h"
#include "game/ui/call.h"
#include "game/ui/hangar_kit.h"
#include "game/ui/ui_kit.h"

namespace HangarScreen {
namespace {
using HangarKit::CaptionButton;
using UiKit::Element;
using UiKit::Icon;
using UiKit::Text;

constexpr float kTopY = 880;      ///< centre line of the counters
constexpr float kBottomY = -850;  ///< centre line of the battle, back and reset buttons
constexpr Vector2 kStageCard{920, 220};
constexpr float kStageTopY = 300;  ///< centre of the first stage card
constexpr float kStagePitch = 240;
constexpr float kLockX = 190;  ///< the padlock's centre: right of the longest stage name
const char* const kStageNames[kStageCount] = {"Outpost", "Nebula", "Rift", "Forge", "Abyss"};

using UiKit::Call;

/// A counter along the top: a rounded panel, its icon and the number. Returns the number's label; the
/// icon (a direct child of `root`, so its anchored position is in canvas units) goes to `icon`.
Label* Counter(const std::string& name, GameObject* root, float x, const char* sprite, Color colour,
               RectTransform** icon) {
    RectTransform* panel = Element(name + "Panel", root, UiKit::kCentre, {x, kTopY}, {440, 110});
    UiKit::Sprite(panel->gameObject, BattleArt::kHudPanel)->raycastTarget = false;
    Label* value = Text(name, panel->gameObject, {40, 0}, {320, 90}, 64, "0", colour, TextAlign::Right);
    value->fontStyle = FontStyle::Bold;
    Image* picture = Icon(name + "Icon", root, sprite, {x - 160, kTopY}, {80, 80});
    if (icon) *icon = picture->gameObject->GetComponent<RectTransform>();
    return value;
}

/// A stage card: big number, a one-word name, a play mark; returns its button.
Button* StageCard(GameObject* panel, int stage, HomeUI& ui) {
    const std::string name = "Stage" + std::to_string(stage);
    const float y = kStageTopY - kStagePitch * static_cast<float>(stage - 1);
    Ref<HomeUI> self = &ui;
    RectTransform* card = UiKit::ButtonFace(name, panel, UiKit::kCentre, {0, y}, kStageCard,
                                            BattleArt::kHudPanel, Color::White(), [self, stage] {
                                                if (HomeUI* home = self.get()) home->GetBtnSelectGame(stage);
                                            });
    GameObject* o = card->gameObject;
    Label* number =
        Text(name + "Number", o, {-350, 0}, {180, 200}, 150, std::to_string(stage), HangarKit::kAccent);
    number->fontStyle = FontStyle::Bold;
    Text(name + "Caption", o, {-20, 34}, {420, 60}, 40, "STAGE", HangarKit::kMuted, TextAlign::Left);
    Label* title = Text(name + "Name", o, {-20, -26}, {420, 80}, 64, kStageNames[stage - 1], Color::White(),
                        TextAlign::Left);
    title->fontStyle = FontStyle::Bold;
    Icon(name + "Play", o, HangarArt::kIconPlay, {360, 0}, {90, 90}, HangarKit::kAccent);
    return o->GetComponent<Button>();
}

/// The lock over a stage card: navy at 0.8, and where the play mark sits, a padlock and the trophies
/// needed, clear of the stage's name. It takes the presses meant for the card beneath and hides the play
/// mark while it shows.
GameObject* LockCover(GameObject* card, int trophies) {
    GameObject* cover = Element("Lock", card, UiKit::kCentre, {0, 0}, kStageCard)->gameObject;
    UiKit::Fill(cover, ArtKit::kNavy.WithAlpha(0.8f));
    Icon("Padlock", cover, HangarArt::kPadlock, {kLockX, 0}, {96, 96}, Color::White());
    Icon("Cup", cover, ResultsArt::kCup, {kLockX + 84, 0}, {64, 64});
    Label* need = Text("Need", cover, {kLockX + 180, 0}, {130, 90}, 56, FormatN0(trophies), HangarKit::kAmber,
                       TextAlign::Left);
    need->fontStyle = FontStyle::Bold;
    cover->AddComponent<StageLockCover>()->go_playMark = card->FindChild(card->name + "Play");
    return cover;
}

GameObject* Panel(const std::string& name, GameObject* root, bool active) {
    GameObject* o = GameObject::Create(name, root, active);
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}
}  // namespace

Parts Build(GameObject* root, HomeUI& ui) {
    Parts parts;
    // Counters along the top: coins left, trophies right.
    RectTransform* coinIcon = nullptr;
    ui.text_coinValue = Counter("CoinValue", root, -290, BattleArt::kCoin, ArtKit::kGold, &coinIcon);
    ui.rtCoinTop = coinIcon;
    ui.text_trophyValue = Counter("TrophyValue", root, 290, ResultsArt::kCup, HangarKit::kAmber, nullptr);

    // The upgrade panel: the turret lists arrive in its list area.
    GameObject* upgrade = Panel("UpgradeGroup", root, true);
    ui.rt_upgradeGroup = upgrade->GetComponent<RectTransform>();
    RectTransform* listArea = Element("ListArea", upgrade, UiKit::kCentre, {0, -300}, {1040, 940});
    parts.listArea = listArea;

    // The stage-select panel waits off the right edge.
    GameObject* select = Panel("SelectGroup", root, false);
    auto* selectRect = select->GetComponent<RectTransform>();
    selectRect->anchoredPosition = {Canvas::size().x, 0};
    ui.rt_selectGroup = selectRect;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        Button* button = StageCard(select, stage, ui);
        if (stage == 1) continue;  // always open
        const int lock = stage - 2;
        ui.go_selectLock.push_back(LockCover(button->gameObject, StageLocks::kTrophiesNeeded[lock]));
        ui.btn_SelectLock.push_back(button);
    }

    // The bottom row, outside the panels: the switch shows one of battle and back.
    ui.go_battleBTN =
        CaptionButton("BtnBattle", root, UiKit::kCentre, {0, kBottomY}, {560, HangarKit::kButtonHeight},
                      "BATTLE", HangarKit::kAccent, Call(ui, &HomeUI::GetBtnSelect), HangarArt::kIconPlay)
            ->gameObject;
    ui.go_backBTN =
        CaptionButton("BtnBack", root, UiKit::kCentre, {0, kBottomY}, {560, HangarKit::kButtonHeight}, "BACK",
                      HangarKit::kAccent, Call(ui, &HomeUI::GetBtnBackToUpgrade), HangarArt::kIconBack,
                      HangarKit::kDarkText, false)
            ->gameObject;
    // The settings (and the erase button among them) behind the gear in the bottom-left corner.
    Button* gear = SettingsPopupTemplate::GearButton(root, -440, kBottomY);

    GameObject* visit = GameObject::Create("Visit", root);
    visit->AddComponent<RectTransform>()->Stretch();
    parts.visitRoot = visit;

    GameObject* popups = GameObject::Create("Popups", root);
    popups->AddComponent<RectTransform>()->Stretch();
    parts.popupRoot = popups;
    // First among the popups: the erase confirmation it opens lies over it.
    SettingsPopupTemplate::Build(popups, *gear);
    HangarPopups::Build(popups, ui);

    // Flying coins draw over everything; the layer spans the canvas, so their anchored positions are
    // canvas units like the coin counter's icon.
    GameObject* fly = GameObject::Create("CoinFly", root);
    fly->AddComponent<RectTransform>()->Stretch();
    ui.pool_coinUI = ObjectPool(&HangarPopups::CoinImage, kCoinPoolSize, fly);
    return parts;
}
}  // namespace HangarScreen
