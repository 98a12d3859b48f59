// The development testbed: every widget, the text styles, the built-in shapes, a looping effect and
// one button per sound, on the game's dark look. Canvas 1080 x 1920, origin at the centre, y up.
#include "app/gallery_scene.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/fx/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/scenes/template_kit.h"
#include "game/ui/ui_kit.h"

namespace {

constexpr Color kPanel = Color::Hex(0x18213A);
constexpr Color kEdge = Color::Hex(0x3A4670);
constexpr Color kAccent = Color::Hex(0x3DDCFF);
constexpr Color kSecondary = Color::Hex(0x2A3A66);
constexpr Color kDarkText = Color::Hex(0x0B1020);
constexpr Color kLightText = Color::Hex(0xE8ECF8);
constexpr float kWorldUnitsHigh = 19.2f;  // 100 canvas units per world unit at the reference size

// Position is the offset of the element's centre from the parent's centre, y up. Text, Panel and
// MakeButton all place their objects through here; the list rows don't, because they hang from the
// top of their content.
GameObject* Element(GameObject* parent, std::string name, Vector2 position, Vector2 size) {
    GameObject* o = GameObject::Create(std::move(name), parent);
    o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, position, size);
    return o;
}

// The new object is named "Label" whatever its text. The label is returned so a caller can adjust
// it further, as the list rows and the "Sounds" heading do with the alignment.
Label* Text(GameObject* parent, std::string text, Vector2 position, Vector2 size, float fontSize = 40,
            FontStyle style = FontStyle::Normal, Color color = kLightText) {
    GameObject* o = Element(parent, "Label", position, size);
    auto* label = o->AddComponent<Label>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->fontStyle = style;
    label->color = color;
    return label;
}

/// A rounded panel with a 2 px light edge; children go on the returned fill.
GameObject* Panel(GameObject* parent, std::string name, Vector2 position, Vector2 size) {
    // Uses name before the move further down empties it. The 4 extra units of width and height
    // show as 2 on each side: a 960 x 400 panel gets a 964 x 404 edge.
    GameObject* edge = Element(parent, name + "Edge", position, {size.x + 4, size.y + 4});
    auto* edgeImage = edge->AddComponent<Image>();
    edgeImage->SetSprite("rounded_box");
    edgeImage->color = kEdge;
    // The fill is a child of the edge and is what callers receive, so moving the returned object
    // alone would leave the edge behind.
    GameObject* fill = Element(edge, std::move(name), {0, 0}, size);
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->SetSprite("rounded_box");
    fillImage->color = kPanel;
    return fill;
}

// The accent flag picks background and caption colour together, dark on bright or light on dark,
// so the caption stays readable. The caller sets onClick on the returned button.
Button* MakeButton(GameObject* parent, std::string caption, Vector2 position, Vector2 size,
                   bool accent = true, float fontSize = 40) {
    GameObject* o = Element(parent, "Button " + caption, position, size);
    auto* image = o->AddComponent<Image>();
    image->SetSprite("rounded_box");
    image->color = accent ? kAccent : kSecondary;
    auto* button = o->AddComponent<Button>();
    Label* label =
        Text(o, std::move(caption), {0, 0}, size, fontSize, FontStyle::Bold, accent ? kDarkText : kLightText);
    // Replaces the fixed placement Text has just given the caption with one that follows the
    // button's own rectangle.
    label->gameObject->GetComponent<RectTransform>()->Stretch(8, 8, 0, 0);
    return button;
}

// Returns file names without folder or extension, so "hit.wav" gives "hit", the form the click
// handlers pass to AudioClips::Load. Subfolders are not searched and the extension match is
// case-sensitive.
std::vector<std::string> ClipNames(const std::string& folder) {
    std::vector<std::string> names;
    const std::filesystem::path dir = std::filesystem::path(AudioClips::AssetRoot()) / folder;
    std::error_code error;
    // With the error_code overload a folder that cannot be opened gives an empty loop instead of
    // an exception; the warning below reports it and the caller gets an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.is_regular_file() && entry.path().extension() == ".wav")
            names.push_back(entry.path().stem().string());
    if (error) LogWarning("gallery: cannot list {} ({})", dir.string(), error.message());
    // Directory order is unspecified. Sorting keeps the buttons in the same places from run to run
    // and decides which two music tracks BuildSounds offers.
    std::sort(names.begin(), names.end());
    return names;
}

void BuildWidgets(GameObject* panel, Ref<Label> status) {
    int presses = 0;
    Button* primary = MakeButton(panel, "Primary", {-310, 110}, {280, 120});
    // The count lives in the closure: presses is captured by value and mutable lets the handler
    // raise its own copy, which outlasts this function. The Ref is tested in case the label has
    // gone by the time of a click.
    primary->onClick = [status, presses]() mutable {
        ++presses;
        if (status)
            status->text = "Primary pressed " + std::to_string(presses) + (presses == 1 ? " time" : " times");
    };
    Button* secondary = MakeButton(panel, "Secondary", {0, 110}, {280, 120}, false);
    secondary->onClick = [status] {
        if (status) status->text = "Secondary pressed";
    };
    Button* disabled = MakeButton(panel, "Disabled", {310, 110}, {280, 120});
    disabled->interactable = false;
    // The handler is set although the button is off, so a click that got through would show in the
    // status line.
    disabled->onClick = [status] {
        if (status) status->text = "A disabled button must never click";
    };

    Text(panel, "Normal text", {-310, -30}, {300, 60});
    Text(panel, "Bold text", {0, -30}, {300, 60}, 40, FontStyle::Bold);
    Text(panel, "Struck through", {310, -30}, {300, 60}, 40, FontStyle::Strikethrough);
}

void BuildList(GameObject* canvas, Ref<Label> status) {
    constexpr int kRows = 20;
    constexpr float kRowHeight = 100;
    GameObject* view = Panel(canvas, "List", {0, 170}, {960, 420});
    ScrollView* scroll = UiKit::ScrollList(view);
    GameObject* contentObject = scroll->content->gameObject;
    // 20 rows of 100 plus 20 make 2020. The last row starts 1920 below the top and ends at 2008,
    // leaving a margin of 12.
    scroll->SetContentHeight(kRows * kRowHeight + 20);
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = GameObject::Create("Row", contentObject);
        // Anchored at the top centre, so y is measured down from the content's top edge: row 0 at
        // -20, row 1 at -120. A height of 88 in a pitch of 100 leaves gaps of 12.
        row->AddComponent<RectTransform>()->Place({0.5f, 1}, {0, -20 - i * kRowHeight}, {920, 88}, {0.5f, 1});
        auto* bg = row->AddComponent<Image>();
        bg->SetSprite("rounded_box");
        bg->color = i % 2 ? kSecondary : Color::Hex(0x223055);
        const std::string name = "Item " + std::to_string(i + 1);
        Label* label = Text(row, name, {-180, 0}, {500, 80});
        label->alignment = TextAlign::Left;
        Button* go = MakeButton(row, "Open", {360, 0}, {160, 68}, true, 32);
        go->onClick = [status, name] {
            if (status) status->text = name + " opened";
        };
    }
}

void BuildSounds(GameObject* canvas, Ref<Label> status) {
    GameObject* panel = Panel(canvas, "Sounds", {0, -330}, {960, 540});
    Text(panel, "Sounds", {-300, 225}, {300, 70}, 48, FontStyle::Bold)->alignment = TextAlign::Left;
    // Two sources on one object keep music and effects apart: stopping the track leaves the
    // effects source alone, and only music loops.
    GameObject* speaker = GameObject::Create("GallerySpeaker", panel);
    auto* effects = speaker->AddComponent<AudioSource>();
    auto* music = speaker->AddComponent<AudioSource>();
    music->loop = true;

    const std::vector<std::string> bgm = ClipNames("Sounds/BGM");
    // Room for two tracks at most beside the heading: centres at x 120 and 340, the second ending
    // at 440, inside the panel's edge at 480.
    for (std::size_t i = 0; i < bgm.size() && i < 2; ++i) {
        const std::string name = bgm[i];
        Button* b = MakeButton(panel, "Music " + name, {120 + 220 * static_cast<float>(i), 225}, {200, 64},
                               false, 28);
        Ref<AudioSource> musicRef = music;
        b->onClick = [musicRef, status, name] {
            if (!musicRef) return;
            // Both music buttons share one source, so while a track plays either button only stops
            // it; changing track takes a second press.
            if (musicRef->isPlaying()) {
                musicRef->Stop();
                if (status) status->text = "Music stopped";
                return;
            }
            musicRef->clip = AudioClips::Load("Sounds/BGM/", name);
            musicRef->Play();
            if (status) status->text = "Playing " + name;
        };
    }

    const std::vector<std::string> sfx = ClipNames("Sounds/SFX");
    if (sfx.empty()) Text(panel, "No sounds found", {0, 0}, {900, 60});
    constexpr int kColumns = 4;
    const Vector2 cell{230, 82};
    for (std::size_t i = 0; i < sfx.size(); ++i) {
        // Fills row by row. Index 5 gives column 1, row 1, centred at (-115, 58). Columns run from
        // -345 to 345, and five rows, 20 sounds, fit: row 4 ends at -223, while a sixth would pass
        // the panel's bottom at -270.
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        const Vector2 at{-345 + col * cell.x, 140 - row * cell.y};
        const std::string name = sfx[i];
        Button* b = MakeButton(panel, name, at, {218, 70}, row % 2 == 0, 26);
        Ref<AudioSource> effectsRef = effects;
        b->onClick = [effectsRef, status, name] {
            if (effectsRef) effectsRef->PlayOneShot(AudioClips::Load("Sounds/SFX/", name));
            if (status) status->text = "Sound: " + name;
        };
    }
}

void BuildWorld() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    // Half the visible height, 9.6, so the view spans y -9.6 to 9.6.
    camera->orthographicSize = kWorldUnitsHigh / 2;
    camera->backgroundColor = Color::Hex(0x0B1020);

    // A faint grid, as behind every screen of the game.
    GameObject* grid = GameObject::Create("Grid");
    // At 1080 x 1920 the view reaches 5.4 units to each side, so lines from -6 to 6 cover it; the
    // horizontal ones need -10 to 10.
    for (int i = -6; i <= 6; ++i) {
        GameObject* v = GameObject::Create("GridV", grid);
        v->transform.localPosition = {static_cast<float>(i), 0, 0};
        TemplateKit::Sprite(*v, "white", {0.02f, kWorldUnitsHigh * 2}, -100, Color(1, 1, 1, 0.05f));
    }
    for (int i = -10; i <= 10; ++i) {
        GameObject* h = GameObject::Create("GridH", grid);
        h->transform.localPosition = {0, static_cast<float>(i), 0};
        TemplateKit::Sprite(*h, "white", {kWorldUnitsHigh, 0.02f}, -100, Color(1, 1, 1, 0.05f));
    }

    struct Shape {
        const char* sprite;
        Color color;
    };
    const Shape shapes[] = {
        {"white", Color::Hex(0xE8ECF8)},       {"circle", Color::Hex(0x3DDCFF)},
        {"ring", Color::Hex(0x7CFF6B)},        {"soft_circle", Color::Hex(0xFF5CA8)},
        {"rounded_box", Color::Hex(0xFFC83D)}, {"triangle", Color::Hex(0xFF6B3D)},
        {"hexagon", Color::Hex(0xA58BFF)},
    };
    const int count = static_cast<int>(std::size(shapes));
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::Create(std::string("Shape ") + shapes[i].sprite);
        // Seven shapes 1.4 apart span 8.4, centred on 0 by starting at -4.2. Adding a shape means
        // changing the start or the step.
        o->transform.localPosition = {-4.2f + 1.4f * static_cast<float>(i), -7.2f, 0};
        TemplateKit::Sprite(*o, shapes[i].sprite, {1.1f, 1.1f}, 0, shapes[i].color);
    }

    GameObject* fountain = GameObject::Create("Fountain");
    fountain->transform.localPosition = {0, -9.3f, 0};
    fountain->transform.SetLocalRotation(90);
    auto* ps = fountain->AddComponent<ParticleSystem>();
    ps->loop = true;
    ps->burstCount = 0;
    ps->emissionRate = 60;
    ps->duration = 1;
    // At 60 particles a second living at most 0.9 s, about 54 are alive at once, so this cap
    // leaves headroom.
    ps->maxParticles = 96;
    ps->spreadDegrees = 50;
    ps->speedMin = 1.2f;
    ps->speedMax = 2.2f;
    ps->lifetimeMin = 0.5f;
    ps->lifetimeMax = 0.9f;
    ps->sizeStart = 0.35f;
    ps->sizeEnd = 0.05f;
    ps->colorStart = kAccent;
    ps->colorEnd = Color::Hex(0xFF5CA8, 0);
    ps->useUnscaledTime = true;
}

// The asset root has to be settled first, because BuildSounds lists the sound folders while
// building. World objects are placed in world units and the rest in canvas units, so the shapes at
// y -7.2 line up with canvas y -720, just under their heading at -632.
void BuildGallery() {
#ifdef TA_ASSET_DIR
    // Run from anywhere: fall back to the source tree's assets when the configured root has no sounds.
    if (!std::filesystem::exists(std::filesystem::path(AudioClips::AssetRoot()) / "Sounds"))
        AudioClips::SetAssetRoot(TA_ASSET_DIR);
#endif
    BuildWorld();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    Text(canvas, "Gallery", {0, 880}, {900, 90}, 64, FontStyle::Bold);
    GameObject* widgets = Panel(canvas, "Widgets", {0, 610}, {960, 400});
    // Created before the three builders run, since their click handlers all capture it to report
    // what was tapped.
    Label* status = Text(widgets, "Tap anything", {0, -130}, {900, 60}, 36, FontStyle::Normal, kAccent);
    BuildWidgets(widgets, status);
    BuildList(canvas, status);
    BuildSounds(canvas, status);
    Text(canvas, "Shapes and effects", {0, -632}, {900, 40}, 28, FontStyle::Normal, Color(1, 1, 1, 0.6f));
}

}  // namespace

// Passes the builder without calling it, so nothing is created and no folder is read at
// registration.
void RegisterGalleryScene() {
    SceneManager::Register("Gallery", BuildGallery);
}
