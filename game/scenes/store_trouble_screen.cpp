/*
 * Offers a way on when the store will not open. Both buttons end by reloading the "Load" scene,
 * but Retry does so only after the store reports success, and otherwise stays here and fills the
 * status line. The builder assembles everything under an inactive root and activates it at the
 * end.
 */
#include "game/scenes/store_trouble_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/saved/store_start.h"
#include "game/ui/hangar_kit.h"
#include "game/ui/palette.h"
#include "game/ui/ui_kit.h"

using UiKit::kCentre;

void StoreTroubleScreen::GetBtnRetry() {
    // The reload comes after a successful retry, so the start-up runs again with the store already
    // open.
    if (StoreStart::Retry()) {
        SceneManager::LoadScene("Load");
        return;
    }
    // The label starts empty, so this line first appears after a failed retry; further failures
    // write the same text again.
    if (Label* status = text_status.get()) status->text = "Still cannot be loaded. Try again in a moment.";
}

void StoreTroubleScreen::GetBtnPlayWithoutSaving() {
    // The choice must be made before the scene loads, because the start-up that follows depends on
    // it.
    StoreStart::PlayWithoutSaving();
    SceneManager::LoadScene("Load");
}

void BuildStoreTroubleScreen() {
    GameObject* root = GameObject::Create("StoreTrouble", nullptr, /*active=*/false);
    root->AddComponent<Canvas>()->sortingOrder = 30;
    root->AddComponent<RectTransform>()->Stretch();
    UiKit::FullScreen("StoreTroubleBack", root, Palette::kNavy);
    auto* screen = root->AddComponent<StoreTroubleScreen>();

    RectTransform* panel = UiKit::Element("StoreTroublePanel", root, kCentre, {0, 0}, {940, 1000});
    UiKit::Panel(panel->gameObject, {940, 1000}, "StoreTroublePanelBody");
    GameObject* p = panel->gameObject;
    UiKit::Text("Title", p, {0, 370}, {880, 150}, 52, "Progress cannot be loaded\nright now", Color::White())
        ->fontStyle = FontStyle::Bold;
    UiKit::Text("Body", p, {0, 200}, {860, 130}, 36,
                "Your saved progress is kept as it is,\nbut it cannot be opened at the moment.",
                Color::White());
    UiKit::Text("Unsaved", p, {0, 60}, {860, 130}, 34,
                "Playing without saving starts afresh,\nand nothing of this run is kept.",
                Palette::kPanelEdge);
    screen->text_status = UiKit::Text("Status", p, {0, -75}, {860, 60}, 34, "", Palette::kGold);

    const Vector2 size{720, 130};
    // The callbacks hold a bare pointer to the screen, which works because the component sits on
    // the root that also owns the buttons.
    HangarKit::CaptionButton(StoreTroubleScreen::kRetryName, p, kCentre, {0, -210}, size, "RETRY",
                             Palette::kPlayerCyan, [screen] { screen->GetBtnRetry(); });
    HangarKit::CaptionButton(StoreTroubleScreen::kPlayUnsavedName, p, kCentre, {0, -370}, size,
                             "PLAY WITHOUT SAVING", Palette::kGold,
                             [screen] { screen->GetBtnPlayWithoutSaving(); });
    root->SetActive(true);
}
