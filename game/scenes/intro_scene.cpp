#include "game/scenes/intro_scene.h"

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_kit.h"
#include "game/art/battle_art.h"
#include "game/art/intro_art.h"
#include "game/intro/intro.h"
#include "game/intro/intro_formation.h"
#include "game/intro/intro_idle_help.h"
#include "game/intro/intro_player_move.h"
#include "game/intro/pad_intro.h"
#include "game/intro/pannel_intro.h"
#include "game/scenes/intro_templates.h"
#include "game/ui/palette.h"
#include "game/ui/ui_kit.h"
#include "game/weapons/pool_manager.h"

namespace IntroScene {
namespace {
constexpr float kHandSize = 140;
/// The guide starts low on the right, where a thumb rests, and is anchored at the bottom centre.
constexpr Vector2 kGuideStart{330, 420};
constexpr float kGuideCaptionY = 160;  ///< above the middle, clear of the hand's path

GameObject* Background() {
    GameObject* bg = GameObject::Create("Bg");
    auto* grid = bg->AddComponent<SpriteRenderer>();
    grid->SetSprite(BattleArt::kGrid);
    grid->size = {48, 48};
    grid->tileSize = {1, 1};
    bg->transform.localPosition = {0.5f, 0.5f};  // the cells' lines fall on whole units
    grid->color = Palette::kGrid.WithAlpha(0.5f);
    grid->sortingOrder = -100;
    return bg;
}

/// Built inactive and woken once wired, so the panel's start-up finds its pad and hides it.
GameObject* BuildUi(Intro& intro, PadIntro*& padOut) {
    GameObject* ui = GameObject::Create("IntroUI", nullptr, false);
    ui->AddComponent<Canvas>()->sortingOrder = 10;
    ui->AddComponent<RectTransform>();

    // The whole screen steers, from the first frame.
    GameObject* panel = UiKit::FullScreen("PannelIntro", ui, Color::Clear())->gameObject;
    RectTransform* padRect = UiKit::Element("PadIntro", panel, UiKit::kCentre, {0, 0}, {260, 260});
    UiKit::Sprite(padRect->gameObject, BattleArt::kTouchPad)->raycastTarget = false;
    auto* pad = padRect->gameObject->AddComponent<PadIntro>();
    panel->AddComponent<PannelIntro>()->myTouchPad = pad;
    padOut = pad;

    // What the hand teaches, above the thumb's area, shown whenever the hand is.
    Label* teach =
        UiKit::Text("GuideCaption", ui, {0, kGuideCaptionY}, {1000, 120}, 64, kGuideCaption, Color::White());
    teach->fontStyle = FontStyle::Bold;
    teach->raycastTarget = false;
    teach->gameObject->SetActive(false);
    intro.go_guideCaption = teach->gameObject;

    // The hand guide: its rectangle's centre is the fingertip; presses pass through it.
    RectTransform* guide =
        UiKit::Element("HandGuide", ui, {0.5f, 0}, kGuideStart, {kHandSize, kHandSize}, false);
    const Vector2 offset{(0.5f - IntroArt::kFingertip.x) * kHandSize,
                         (0.5f - IntroArt::kFingertip.y) * kHandSize};
    intro.go_hand0 =
        UiKit::Icon("Hand0", guide->gameObject, IntroArt::kHandRest, offset, {kHandSize, kHandSize})
            ->gameObject;
    intro.go_hand1 =
        UiKit::Icon("Hand1", guide->gameObject, IntroArt::kHandPress, offset, {kHandSize, kHandSize})
            ->gameObject;
    intro.go_hand1->SetActive(false);
    intro.rt_handle = guide;

    // The closing caption over a dimmer, both hidden until the last enemy falls.
    Image* fade = UiKit::FullScreen("Fade", ui, Color::Black().WithAlpha(0), false);
    intro.img_fade = fade;
    Label* caption = UiKit::Text("Caption", ui, {0, 120}, {1000, 200}, 64, kCaption, ArtKit::kPlayerCyan);
    caption->gameObject->transform.localScale = {0, 0, 0};
    caption->gameObject->SetActive(false);
    intro.rt_text = caption->gameObject->GetComponent<RectTransform>();
    return ui;
}
}  // namespace

void Build() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform.localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = kViewHalfHeight;
    camera->backgroundColor = ArtKit::kNavy;
    Background();

    GameObject* poolObject = GameObject::Create("PoolManager");
    IntroTemplates::FillPools(*poolObject->AddComponent<PoolManager>(), poolObject);

    GameObject* ship = Instantiate(&IntroTemplates::Ship);

    // The script and the layout share one object: the intro measures the view, then the formation
    // places the ship and the enemies in it.
    GameObject* root = GameObject::Create("Intro", nullptr, false);
    auto* intro = root->AddComponent<Intro>();
    root->AddComponent<IntroFormation>()->ship = ship->GetComponent<IntroPlayerMove>();
    auto* help = root->AddComponent<IntroIdleHelp>();
    help->ship = ship->GetComponent<IntroPlayerMove>();
    for (int i = 0; i < kEnemyCount; ++i) {
        GameObject* enemy = Instantiate(&IntroTemplates::Enemy, nullptr, [i](GameObject& o) {
            o.name = "IntroEnemy" + std::to_string(i);
            o.SetActive(false);  // shown when the battle starts
        });
        intro->go_enemy.emplace_back(enemy);
    }
    PadIntro* pad = nullptr;
    GameObject* ui = BuildUi(*intro, pad);
    help->pad = pad;
    ui->SetActive(true);
    root->SetActive(true);
}

void Register() {
    SceneManager::Register(kName, &Build);
}
}  // namespace IntroScene
