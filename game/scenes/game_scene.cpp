#include "game/scenes/game_scene.h"

#include <string>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/art/battle_art.h"
#include "game/art/cue_art.h"
#include "game/art/enemy_art.h"
#include "game/autopilot/autopilot.h"
#include "game/battle/arena_wall.h"
#include "game/battle/battle_data.h"
#include "game/battle/battle_startup.h"
#include "game/battle/camera_move_ctrl.h"
#include "game/battle/camera_shake.h"
#include "game/battle/damage_numbers.h"
#include "game/battle/edge_markers.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/fire_guides.h"
#include "game/battle/hit_vignette.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/battle/pause.h"
#include "game/battle/pause_menu_template.h"
#include "game/battle/player_move_manager.h"
#include "game/battle/ranking_board_fade.h"
#include "game/battle/reach_hint.h"
#include "game/battle/stage_backdrop.h"
#include "game/battle/touch_pad.h"
#include "game/battle/touch_pannel.h"
#include "game/replay/battle_replay.h"
#include "game/results/results_screen_template.h"
#include "game/results/rullet_resting.h"
#include "game/saved/game_data_manager.h"
#include "game/scenes/enemy_ship_template.h"
#include "game/scenes/explosion_template.h"
#include "game/scenes/player_ship_template.h"
#include "game/scenes/weapon_templates.h"
#include "game/services/damage_number_prefs.h"
#include "game/services/motion_prefs.h"
#include "game/ui/palette.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/pool_manager.h"

namespace GameScene {
namespace {
constexpr int kStageCount = 5;

/// What sets one stage apart: the colour behind everything, the grid's tint and a far layer.
struct StageLook {
    Color background;
    Color grid;
    const char* far;
    Color farTint;
    float farTile;    ///< world units per repeat of the far picture
    float farFollow;  ///< how much of the camera's motion the far layer takes (deeper: more)
};
constexpr StageLook kStageLooks[kStageCount] = {
    // Navy night with a thin starfield.
    {Palette::kNavy, Palette::kGrid.WithAlpha(0.5f), BattleArt::kFarStars, Color::Hex(0xBFD4FF, 0.55f), 9,
     0.6f},
    // Deep teal with drifting outlines.
    {Color::Hex(0x061A1D), Color::Hex(0x2A5A66, 0.5f), BattleArt::kFarShapes, Color::Hex(0x3FD9C8, 0.12f), 11,
     0.45f},
    // Violet with a dense lilac starfield.
    {Color::Hex(0x120A26), Color::Hex(0x4A2A66, 0.55f), BattleArt::kFarStars, Color::Hex(0xD9B8FF, 0.6f),
     6.5f, 0.7f},
    // Ember dusk with amber outlines.
    {Color::Hex(0x1A0E08), Color::Hex(0x66402A, 0.55f), BattleArt::kFarShapes, Color::Hex(0xFFA040, 0.14f), 8,
     0.5f},
    // Crimson depths with red stars.
    {Color::Hex(0x1A0710), Color::Hex(0x662A3A, 0.6f), BattleArt::kFarStars, Color::Hex(0xFF8A9A, 0.5f), 7.5f,
     0.65f},
};
constexpr float kHudButton = 120;
constexpr Color kHudIcon = Color::Hex(0xDDE6FF);

GameObject* UiElement(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                      Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<RectTransform>()->Place(anchor, position, size, pivot);
    return o;
}

Label* Text(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
            float fontSize, TextAlign align = TextAlign::Center) {
    auto* label = UiElement(name, parent, anchor, position, size)->AddComponent<Label>();
    label->fontSize = fontSize;
    label->alignment = align;
    return label;
}

/// A picture that ignores presses, `size` units square.
Image* Icon(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, float size,
            const char* sprite, Color color) {
    auto* icon = UiElement(name, parent, anchor, position, {size, size})->AddComponent<Image>();
    icon->SetSprite(sprite);
    icon->color = color;
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    return icon;
}

/// A square HUD button under the coins: a panel with a light icon.
Button* HudButton(const std::string& name, GameObject* hudObject, Vector2 position, const char* icon) {
    GameObject* o = UiElement(name, hudObject, {1, 1}, position, {kHudButton, kHudButton});
    o->AddComponent<Image>()->SetSprite(BattleArt::kHudPanel);
    Icon(name + "Icon", o, {0.5f, 0.5f}, {0, 0}, 64, icon, kHudIcon);
    return o->AddComponent<Button>();
}

GameObject* Background(int stage) {
    const StageLook& look = kStageLooks[stage];
    GameObject* bg = GameObject::Create("Bg" + std::to_string(stage + 1), nullptr, false);
    bg->AddComponent<StageBackdrop>()->backgroundColor = look.background;
    // The far layer: big enough to fill the view wherever the camera goes in the arena.
    GameObject* far = GameObject::Create("Far", bg);
    far->AddComponent<ParallaxLayer>()->follow = look.farFollow;
    auto* farSprite = far->AddComponent<SpriteRenderer>();
    farSprite->SetSprite(look.far);
    farSprite->size = {72, 72};
    farSprite->tileSize = {look.farTile, look.farTile};
    farSprite->useSpritePivot = false;
    farSprite->pivot = {0.5f, 0.5f};
    farSprite->color = look.farTint;
    farSprite->sortingOrder = -110;
    farSprite->bakedBackdrop = true;  // the back of everything: one opaque tile over the colour
    auto* grid = bg->AddComponent<SpriteRenderer>();
    grid->SetSprite(BattleArt::kGrid);
    grid->size = {48, 48};  // a 1-unit grid over the whole arena and its margin
    grid->tileSize = {1, 1};
    bg->transform.localPosition = {0.5f, 0.5f};  // the cells' lines fall on whole units
    grid->color = look.grid;
    grid->sortingOrder = -100;
    return bg;
}

GameObject* Wall(const char* name, bool vertical, Vector3 at) {
    GameObject* wall = GameObject::Create(name);
    wall->transform.SetPosition(at);
    auto* glow = wall->AddComponent<ArenaWall>();
    glow->isVertical = vertical;
    glow->spr_wall = wall->AddComponent<SpriteRenderer>();
    // The wall sizes itself along its own axis (wide when horizontal), so it is never turned.
    glow->spr_wall->SetSprite(vertical ? BattleArt::kWall : BattleArt::kWallHorizontal);
    glow->spr_wall->sortingOrder = 2;
    return wall;
}

void BuildHud(GameObject* hudObject, InGameUIMgr& hud, int rows) {
    hudObject->AddComponent<Canvas>()->sortingOrder = 10;
    hudObject->AddComponent<RectTransform>();

    // The lower two thirds: the drag area, with the pad under the finger.
    GameObject* panel = GameObject::Create("TouchPannel", hudObject);
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->anchorMin = {0, 0};
    panelRect->anchorMax = {1, 2.0f / 3};
    panelRect->sizeDelta = {0, 0};
    auto* panelImage = panel->AddComponent<Image>();
    panelImage->color = Color::Clear();
    GameObject* padObject = UiElement("TouchPad", panel, {0.5f, 0.5f}, {0, 0}, {260, 260});
    padObject->AddComponent<Image>()->SetSprite(BattleArt::kTouchPad);
    auto* pad = padObject->AddComponent<TouchPad>();
    auto* touch = panel->AddComponent<TouchPannel>();
    touch->myTouchPad = pad;

    // Ranking board, top-left, compact and translucent: a caption over the numbers, then per row the
    // flag, the mark of the ship's weapon kind, the name and the place; the player's row (the last)
    // highlighted. Living rows count the ships left; a fallen row keeps its place, read as "8th".
    constexpr float kRowPitch = 34, kBoardPad = 10, kCaption = 30, kBoardWidth = 320, kFont = 30;
    GameObject* board = UiElement("Ranking", hudObject, {0, 1}, {16, -16},
                                  {kBoardWidth, kCaption + kRowPitch * rows + 2 * kBoardPad}, {0, 1});
    auto* boardImage = board->AddComponent<Image>();
    boardImage->SetSprite(BattleArt::kHudPanel);
    boardImage->color = Color::White().WithAlpha(0.72f);
    boardImage->raycastTarget = false;
    auto* boardFade = board->AddComponent<RankingBoardFade>();
    boardFade->group = board->AddComponent<CanvasGroup>();
    boardFade->rt_board = board->GetComponent<RectTransform>();
    hud.go_rankingBoard = board;
    Label* caption = Text("Caption", board, {0, 1}, {kBoardWidth - 36 - 60, -kBoardPad - kCaption / 2},
                          {120, kCaption}, 22, TextAlign::Right);
    caption->text = "SHIPS LEFT";
    caption->color = Color::Hex(0xA9B6D6);
    for (int i = 0; i < rows; ++i) {
        const float mid = -kBoardPad - kCaption - kRowPitch * (i + 0.5f);
        const bool player = i == rows - 1;
        if (player) {
            auto* highlight =
                UiElement("PlayerRow", board, {0, 1}, {4, mid}, {kBoardWidth - 8, kRowPitch}, {0, 0.5f})
                    ->AddComponent<Image>();
            highlight->SetSprite("rounded_box");
            highlight->sliceBorder = {26, 26, 26, 26};  // its 24-pixel corners, drawn at a third
            highlight->sliceScale = 0.33f;
            highlight->color = ArtKit::kPlayerCyan.WithAlpha(0.2f);
            highlight->raycastTarget = false;
        }
        auto* flag = UiElement("Flag" + std::to_string(i), board, {0, 1}, {10, mid}, {36, 24}, {0, 0.5f})
                         ->AddComponent<Image>();
        flag->raycastTarget = false;
        // An enemy's flag shows once the battle starts and its picture is known.
        if (player)
            flag->SetSprite(EnemyArt::FlagName(0));
        else
            flag->color = Color::Clear();
        hud.imgFlag.push_back(flag);
        hud.imgKind.push_back(Icon("Kind" + std::to_string(i), board, {0, 1}, {64, mid}, 24,
                                   CueArt::kKindMark, Color::Clear()));
        Label* name = Text("Name" + std::to_string(i), board, {0, 1}, {164, mid}, {170, kRowPitch}, kFont,
                           TextAlign::Left);
        hud.text_UserName.push_back(name);
        hud.text_rank.push_back(Text("Rank" + std::to_string(i), board, {0, 1}, {kBoardWidth - 36 - 24, mid},
                                     {40, kRowPitch}, kFont, TextAlign::Right));
        hud.text_rankSuffix.push_back(Text("RankSuffix" + std::to_string(i), board, {0, 1},
                                           {kBoardWidth - 34 + 14, mid + 4}, {28, kRowPitch}, 20,
                                           TextAlign::Left));
    }
    for (int f = 0; f < EnemyArt::kFlagCount; ++f) {
        GameObject* source = GameObject::Create("FlagSource" + std::to_string(f), hudObject, false);
        auto* image = source->AddComponent<Image>();
        image->SetSprite(EnemyArt::FlagName(f));
        hud.img_flag_sources.push_back(image);
    }
    board->SetActive(false);  // shown, filled, at its first refresh

    // Coins, top-right: the count, then the coin.
    GameObject* coinGroup = GameObject::Create("CoinGroup", hudObject);
    coinGroup->AddComponent<RectTransform>()->Stretch();
    hud.go_coinGroup = coinGroup;
    hud.text_coinValue = Text("Coins", coinGroup, {1, 1}, {-240, -60}, {280, 64}, 48, TextAlign::Right);
    hud.text_coinValue->color = ArtKit::kGold;
    Icon("CoinIcon", coinGroup, {1, 1}, {-56, -60}, 60, BattleArt::kCoin, Color::White());

    // The option (pause) button sits right under the coins (added by the scene with the pause menu, on
    // this holder so that it lies under the covers and dimmers as its neighbours do); the hangar and
    // rating buttons follow below it.
    GameObject* optionHolder = GameObject::Create("OptionHolder", hudObject);
    optionHolder->AddComponent<RectTransform>()->Stretch();
    hud.go_optionHolder = optionHolder;
    InGameUIMgr* hudPtr = &hud;
    HudButton("BtnHome", hudObject, {-80, -290}, BattleArt::kIconHome)->onClick = [hudPtr] {
        hudPtr->GetBtnHome();
    };
    HudButton("BtnRating", hudObject, {-80, -430}, BattleArt::kIconStar)->onClick = [hudPtr] {
        hudPtr->GetBtnRating();
    };

    // Chevrons on the screen's edge for enemies just out of view.
    GameObject* markers = GameObject::Create("EdgeMarkers", hudObject);
    markers->AddComponent<RectTransform>()->Stretch();
    auto* edgeMarkers = markers->AddComponent<EdgeMarkers>();
    for (int i = 0; i + 1 < rows; ++i) {
        Image* marker = Icon("Marker" + std::to_string(i), markers, {0.5f, 0.5f}, {0, 0}, 56,
                             CueArt::kEdgeMarker, Color::White());
        marker->gameObject->SetActive(false);
        edgeMarkers->img_markers.emplace_back(marker);
    }

    // The hit vignette: a red glow on the screen's edge the player's ship was hit from.
    GameObject* vignette = GameObject::Create("HitVignette", hudObject);
    vignette->AddComponent<RectTransform>()->Stretch();
    auto* vignetteCue = vignette->AddComponent<HitVignette>();
    constexpr float kGlow = 84, kFrom = 0.15f, kTo = 0.85f;  // along the middle of each edge
    const Vector2 edgeAnchor[4][2] = {
        {{0, kFrom}, {0, kTo}}, {{1, kFrom}, {1, kTo}}, {{kFrom, 0}, {kTo, 0}}, {{kFrom, 1}, {kTo, 1}}};
    const Vector2 edgePivot[4] = {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0.5f, 1}};
    for (int side = 0; side < 4; ++side) {
        GameObject* edge = GameObject::Create("Edge" + std::to_string(side), vignette, false);
        auto* rect = edge->AddComponent<RectTransform>();
        rect->anchorMin = edgeAnchor[side][0];
        rect->anchorMax = edgeAnchor[side][1];
        rect->pivot = edgePivot[side];
        rect->anchoredPosition = {0, 0};
        rect->sizeDelta = side < 2 ? Vector2{kGlow, 0} : Vector2{0, kGlow};
        auto* image = edge->AddComponent<Image>();
        image->SetSprite(CueArt::EdgeGlowName(side));
        image->raycastTarget = false;
        vignetteCue->img_edges[static_cast<std::size_t>(side)] = image;
    }

    // The first battle's hint about reach, a banner under the board and the HUD buttons.
    GameObject* hintObject = UiElement("ReachHint", hudObject, {0.5f, 1}, {0, -570}, {960, 96});
    auto* hint = hintObject->AddComponent<ReachHint>();
    GameObject* hintBanner = UiElement("Banner", hintObject, {0.5f, 0.5f}, {0, 0}, {960, 96});
    hint->img_banner = hintBanner->AddComponent<Image>();
    hint->img_banner->SetSprite("rounded_box");
    hint->img_banner->sliceBorder = {26, 26, 26, 26};
    hint->img_banner->color = Color::Hex(0x18213A, 0.85f);
    hint->img_banner->raycastTarget = false;
    hint->text_hint = Text("HintText", hintBanner, {0.5f, 0.5f}, {0, 0}, {940, 90}, 33);
    hint->text_hint->color = ArtKit::kPlayerCyan;
    hint->go_banner = hintBanner;
    hintBanner->SetActive(false);

    // Countdown dimmer and digits, the loading cover, the connection banner, ad covers.
    GameObject* fade = GameObject::Create("Fade", hudObject, false);
    fade->AddComponent<RectTransform>()->Stretch();
    hud.img_fade = fade->AddComponent<Image>();
    hud.img_fade->color = Color::Black().WithAlpha(0.7f);
    // The countdown: large bold digits on a holder that pops each one in; "Start!" in the accent.
    GameObject* countPop = UiElement("CountPop", hudObject, {0.5f, 0.5f}, {0, 120}, {800, 300});
    hud.go_countPop = countPop;
    hud.text_count = Text("Count", countPop, {0.5f, 0.5f}, {0, 0}, {900, 340}, 260);
    hud.text_count->fontStyle = FontStyle::Bold;
    hud.text_count->gameObject->SetActive(false);
    hud.color_Start = ArtKit::kPlayerCyan;
    GameObject* cover = GameObject::Create("LoadingCover", hudObject, false);
    cover->AddComponent<RectTransform>()->Stretch();
    cover->AddComponent<Image>()->color = Palette::kNavy;
    Text("Loading", cover, {0.5f, 0.5f}, {0, 0}, {800, 100}, 64)->text = "Loading...";
    hud.go_loadingScene = cover;
    // The connection notice: a rounded red banner across the screen just under the board and the HUD
    // buttons, so it hides neither the coins nor a button, and stays out of the drag area.
    GameObject* notice = UiElement("InternetFailed", hudObject, {0.5f, 1}, {0, -582}, {1032, 96});
    auto* banner = notice->AddComponent<Image>();
    banner->SetSprite("rounded_box");
    banner->sliceBorder = {26, 26, 26, 26};  // its 24-pixel corners
    banner->color = Palette::kAlarmRed.WithAlpha(0.95f);
    Text("NoticeText", notice, {0.5f, 0.5f}, {0, 0}, {1000, 80}, 40)->text = "Connection lost";
    notice->SetActive(false);
    hud.go_InternetFailed = notice;
    GameObject* adLoading = GameObject::Create("AdLoading", hudObject, false);
    adLoading->AddComponent<RectTransform>()->Stretch();
    adLoading->AddComponent<Image>()->color = Color::Black().WithAlpha(0.7f);
    hud.go_adLoading = adLoading;
    GameObject* adFail = GameObject::Create("AdLoadFail", hudObject, false);
    adFail->AddComponent<RectTransform>()->Stretch();
    adFail->AddComponent<Image>()->color = Color::Black().WithAlpha(0.7f);
    hud.go_adLoadFail = adFail;

    // The results screen: its own canvas above the HUD, inactive until the battle ends.
    hud.endingUIManager = ResultsScreen::Build();
}
}  // namespace

void Build() {
    BattleReplay::OnBattleSceneBuild();  // before anything draws from the random source
    const int stage = BattleData::ClampStageAtBattleStart();
    MotionPrefs::Load();
    DamageNumberPrefs::Load();
    BattleStats::BeginBattle(stage, Random::SeedValue());
    RulletResting::NoteBattleStart();
    GameObject* managerObject = GameObject::Create("InGameManager", nullptr, false);
    auto* manager = managerObject->AddComponent<InGameManager>();

    for (int s = 0; s < kStageCount; ++s) manager->goBgList.push_back(Background(s));

    GameObject* player = Instantiate(&PlayerShipTemplate::Build);
    player->SetActive(false);
    manager->go_player = player;
    GameObject* body = player->FindChild("Body");
    for (int i = 0; i < 8; ++i) manager->tr_spot.push_back(body->FindChild("Spot" + std::to_string(i)));
    for (const Template& t : WeaponTemplates::PlayerTurrets()) manager->goTurretTemplates.push_back(t);

    GameObject* rosterObject = GameObject::Create("EnemyManager", nullptr, false);
    auto* roster = rosterObject->AddComponent<EnemyManager>();
    // The ships are top-level objects: an enemy gun's origin is the topmost object above it.
    const int enemies = EnemyShipTemplate::BuildRoster(*roster, nullptr);
    manager->go_enemyManager = rosterObject;

    GameObject* hudObject = GameObject::Create("InGameUIMgr", nullptr, false);
    auto* hud = hudObject->AddComponent<InGameUIMgr>();
    BuildHud(hudObject, *hud, enemies + 1);
    manager->go_ingameUIMgr = hudObject;

    // The pause menu: its own canvas above the HUD, running from the start so that a focus loss or the
    // back button can open it; the HUD's option button opens it too.
    GameObject* pauseObject = PauseMenu::Build();
    GameObject* option =
        PauseMenu::OptionButton(hud->go_optionHolder.get(), *pauseObject->GetComponent<Pause>());
    // Its bars match the other HUD buttons' light icons.
    for (GameObject* bar : option->children())
        if (Image* image = bar->GetComponent<Image>()) image->color = kHudIcon;
    pauseObject->SetActive(true);

    GameObject* poolObject = GameObject::Create("PoolManager", nullptr, false);
    auto* pools = poolObject->AddComponent<PoolManager>();
    WeaponTemplates::FillPools(*pools, poolObject);
    manager->go_poolMgr = poolObject;

    manager->tr_Xlimit = Wall("WallRight", true, {20, 0, 0});
    manager->tr_NegXlimit = Wall("WallLeft", true, {-20, 0, 0});
    manager->tr_Ylimit = Wall("WallTop", false, {0, 20, 0});
    manager->tr_NegYlimit = Wall("WallBottom", false, {0, -20, 0});

    // Portrait view of about the 6.5-unit reach around the ship.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform.localPosition = {0, 0, -10};
    auto* follow = cameraObject->AddComponent<CameraMoveCtrl>();
    follow->target = player;
    // The camera that draws sits on its own object under the follow, which carries the shake.
    GameObject* shakeObject = GameObject::Create("Shake", cameraObject);
    auto* camera = shakeObject->AddComponent<Camera>();
    camera->orthographicSize = 8.5f;
    camera->backgroundColor = Palette::kNavy;
    shakeObject->AddComponent<CameraShake>();

    // The player's own explosion, larger than an enemy's, shown where the ship dies.
    GameObject* playerBoom = GameObject::Create("PlayerExplosion", nullptr, false);
    ExplosionTemplate::Build(*playerBoom, 1.8f, ArtKit::kPlayerCyan, false);
    player->GetComponent<PlayerMoveManager>()->go_deathFx = playerBoom;

    // Damage numbers float in the world over the ships; guides show the lines the turrets fire along.
    GameObject::Create("DamageNumbers")->AddComponent<DamageNumbers>();
    GameObject* guides = GameObject::Create("FireGuides", nullptr, false);
    auto* fireGuides = guides->AddComponent<FireGuides>();
    for (const Ref<GameObject>& spot : manager->tr_spot) fireGuides->tr_spots.push_back(spot);
    guides->SetActive(true);

    if (BattleStartup::isAutoplay) GameObject::Create("Autopilot")->AddComponent<Autopilot>();

    managerObject->SetActive(true);
}

void Register() {
    SceneManager::Register(kName, &Build);
}
}  // namespace GameScene
