#include "game/scenes/store_trouble_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_kit.h"
#include "game/saved/store_start.h"
#include "game/scenes/ui_kit.h"

namespace {
using UiKit::kCentre;
constexpr Color kDarkText = Color::Hex(0x0B1020);
constexpr Color kDimText = Color::Hex(0x8FA3D9);
constexpr float kBoxSlice = 26;

void Caption(RectTransform* face, const char* text, Vector2 size) {
    face->gameObject->GetComponent<Image>()->sliceBorder = {kBoxSlice, kBoxSlice, kBoxSlice, kBoxSlice};
    UiKit::Text(face->gameObject->name + "Caption", face->gameObject, {0, 0}, size, 48, text, kDarkText)
        ->fontStyle = FontStyle::Bold;
}
}  // namespace

void StoreTroubleScreen::GetBtnRetry() {
    if (StoreStart::Retry()) {
        SceneManager::LoadScene("Load");
        return;
    }
    if (Label* status = text_status.get()) status->text = "Still cannot be loaded. Try again in a moment.";
}

void StoreTroubleScreen::GetBtnPlayWithoutSaving() {
    StoreStart::PlayWithoutSaving();
    SceneManager::LoadScene("Load");
}

void BuildStoreTroubleScreen() {
    GameObject* root = GameObject::Create("StoreTrouble", nullptr, /*active=*/false);
    root->AddComponent<Canvas>()->sortingOrder = 30;
    root->AddComponent<RectTransform>()->Stretch();
    UiKit::FullScreen("StoreTroubleBack", root, ArtKit::kNavy);
    auto* screen = root->AddComponent<StoreTroubleScreen>();

    RectTransform* panel = UiKit::Element("StoreTroublePanel", root, kCentre, {0, 0}, {940, 1000});
    UiKit::Panel(panel->gameObject, {940, 1000}, "StoreTroublePanelBody");
    GameObject* p = panel->gameObject;
    UiKit::Text("Title", p, {0, 370}, {880, 150}, 52, "Progress cannot be loaded\nright now", Color::White())
        ->fontStyle = FontStyle::Bold;
    UiKit::Text("Body", p, {0, 200}, {860, 130}, 36,
                "Your saved progress is kept as it is,\nbut it cannot be opened at the moment.", Color::White());
    UiKit::Text("Unsaved", p, {0, 60}, {860, 130}, 34,
                "Playing without saving starts afresh,\nand nothing of this run is kept.", kDimText);
    screen->text_status = UiKit::Text("Status", p, {0, -75}, {860, 60}, 34, "", ArtKit::kGold);

    const Vector2 size{720, 130};
    Caption(UiKit::ButtonFace(StoreTroubleScreen::kRetryName, p, kCentre, {0, -210}, size, "rounded_box",
                              ArtKit::kPlayerCyan, [screen] { screen->GetBtnRetry(); }),
            "RETRY", size);
    Caption(UiKit::ButtonFace(StoreTroubleScreen::kPlayUnsavedName, p, kCentre, {0, -370}, size, "rounded_box",
                              ArtKit::kGold, [screen] { screen->GetBtnPlayWithoutSaving(); }),
            "PLAY WITHOUT SAVING", size);
    root->SetActive(true);
}
