#include "game/scenes/hangar_scene.h"

#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_kit.h"
#include "game/art/battle_art.h"
#include "game/autopilot/hangar_autopilot.h"
#include "game/hangar/hangar_startup.h"
#include "game/hangar/home_loader.h"
#include "game/hangar/home_ui.h"
#include "game/hangar/ship_preview.h"
#include "game/hangar/turret_button_manager.h"
#include "game/scenes/player_ship_template.h"
#include "game/scenes/reward_popups_template.h"
#include "game/scenes/slot_editor_template.h"
#include "game/scenes/turret_list_template.h"
#include "game/scenes/tutorial_template.h"
#include "game/ui/palette.h"

namespace HangarScene {
namespace {
GameObject* Anchor(const char* name, GameObject* rig, float y, float scale) {
    GameObject* anchor = GameObject::Create(name, rig);
    anchor->transform.localPosition = {0, y, 0};
    anchor->transform.localScale = {scale, scale, 1};
    return anchor;
}

/// The fixed camera, the faint grid and the two anchors of the ship preview.
GameObject* World(GameObject*& upgradeAnchor, GameObject*& selectAnchor) {
    GameObject* world = GameObject::Create("HangarWorld", nullptr, false);
    GameObject* rig = GameObject::Create("CameraRig", world);
    GameObject* cameraObject = GameObject::Create("Main Camera", rig);
    cameraObject->transform.localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = ArtKit::kNavy;
    upgradeAnchor = Anchor("CamUpgrade", rig, kUpgradeAnchorY, kUpgradeAnchorScale);
    selectAnchor = Anchor("CamSelect", rig, kSelectAnchorY, kSelectAnchorScale);

    GameObject* grid = GameObject::Create("Grid", world);
    auto* sprite = grid->AddComponent<SpriteRenderer>();
    sprite->SetSprite(BattleArt::kGrid);
    sprite->size = {16, 16};
    sprite->tileSize = {1, 1};
    sprite->color = Palette::kGrid.WithAlpha(0.35f);
    sprite->sortingOrder = -100;
    grid->transform.localPosition = {0.5f, 0.5f, 0};
    return world;
}

/// The hangar's later pieces join here, while everything is still inactive, so that they are wired
/// before the controller's activation reads them: the turret lists in parts.listArea with their
/// manager under parts.visitRoot, the free gift and the tutorial under parts.visitRoot (set
/// ui.go_freeGift, ui.go_tutorialScript, ui.go_tutorialGroup), their popups under parts.popupRoot.
void AttachPieces(HomeUI& ui, const HangarScreen::Parts& parts) {
    // The list manager wakes with the visit root, after the controller; its start-up builds the cards.
    if (parts.visitRoot && parts.listArea)
        TurretListTemplate::Build(parts.visitRoot, parts.listArea->gameObject)->gameObject->SetActive(true);
    // The gift panel and the daily popup go under the visit root: outside the panels the switch
    // toggles (the gift counts once per visit) and under the ad overlays, which must cover the gift's
    // popup. The daily popup comes after the gift, so it lies on top when both open.
    ui.go_freeGift = RewardPopups::BuildFreeGiftPanel(parts.visitRoot);
    RewardPopups::BuildDailyPopup(parts.visitRoot, ui);
    // Over everything but the popups and the coin fly; the controller wakes it on a first visit.
    if (parts.visitRoot) TutorialTemplate::Build(parts.visitRoot, ui);
}
}  // namespace

HangarScreen::Parts Build() {
    GameObject* upgradeAnchor = nullptr;
    GameObject* selectAnchor = nullptr;
    GameObject* world = World(upgradeAnchor, selectAnchor);

    // The battle's own ship, as a model on the upgrade panel's anchor.
    GameObject* ship =
        Instantiate(&PlayerShipTemplate::Build, upgradeAnchor, [](GameObject& o) { o.SetActive(false); });
    ShipPreview::HangarMode(*ship);

    GameObject* root = GameObject::Create("HomeUI", nullptr, false);
    root->AddComponent<Canvas>()->sortingOrder = 10;
    root->AddComponent<RectTransform>()->Stretch();
    auto* ui = root->AddComponent<HomeUI>();
    ui->tr_cam_upgrade = upgradeAnchor;
    ui->tr_cam_select = selectAnchor;
    const HangarScreen::Parts parts = HangarScreen::Build(root, *ui);
    AttachPieces(*ui, parts);
    // The slot editor on the model, for the whole visit: it comes after the lists, whose manager is
    // active before the selector asks for a refresh.
    SlotEditorTemplate::Attach(*ship, parts.visitRoot, parts.visitRoot);

    // The world first, then the ship (its set-up sees the hangar), then the screen.
    GameObject* loaderObject = GameObject::Create("HomeLoader", nullptr, false);
    auto* loader = loaderObject->AddComponent<HomeLoader>();
    loader->orderList = {world, ship, root};
    if (HangarStartup::isAutoplay) {
        GameObject* pilot = GameObject::Create("HangarAutopilot", nullptr, false);
        pilot->AddComponent<HangarAutopilot>();
        loader->orderList.push_back(pilot);
    }
    loaderObject->SetActive(true);
    HangarStartup::HangarShown();
    return parts;
}

void Register() {
    SceneManager::Register(kName, [] { Build(); });
    SceneManager::Register(kHomeName, [] { Build(); });
}
}  // namespace HangarScene
