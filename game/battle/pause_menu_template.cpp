#include "game/battle/pause_menu_template.h"

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/art/battle_art.h"
#include "game/battle/pause.h"

namespace PauseMenu {
namespace {
constexpr Color kPanel = Color::Hex(0x18213A);
constexpr Color kAccent = Color::Hex(0x39F5E0);
constexpr Color kOff = Color::Hex(0x4A5270);
constexpr Color kDarkText = Color::Hex(0x0B1020);
constexpr Vector2 kButtonSize{560, 120};

RectTransform* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, bool active = true) {
    GameObject* o = GameObject::Create(name, parent, active);
    auto* rt = o->AddComponent<RectTransform>();
    rt->Place(anchor, position, size);
    return rt;
}

Label* Text(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, float fontSize,
            const std::string& text, Color colour) {
    auto* label = Element(name, parent, {0.5f, 0.5f}, position, size)->gameObject->AddComponent<Label>();
    label->fontSize = fontSize;
    label->text = text;
    label->color = colour;
    return label;
}

Image* Fill(GameObject* o, Color colour) {
    auto* image = o->AddComponent<Image>();
    image->SetSprite(BattleArt::kHudPanel);
    image->color = colour;
    return image;
}

GameObject* ButtonAt(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                     const std::string& caption, std::function<void()> onClick) {
    GameObject* o = Element(name, parent, {0.5f, 0.5f}, position, size)->gameObject;
    Fill(o, kAccent);
    o->AddComponent<Button>()->onClick = std::move(onClick);
    Text(name + "Caption", o, {0, 0}, size, 48, caption, kDarkText);
    return o;
}

/// A named toggle: the caption left, the button right with its two faces; exactly one face shows.
void Toggle(const std::string& name, GameObject* panel, float y, const std::string& caption,
            std::function<void()> onClick, Ref<GameObject>& onFace, Ref<GameObject>& offFace) {
    Text(name + "Caption", panel, {-140, y}, {360, 100}, 56, caption, Color::White());
    GameObject* button = Element(name, panel, {0.5f, 0.5f}, {180, y}, {240, 110})->gameObject;
    auto* hit = button->AddComponent<Image>();
    hit->color = Color::Clear();  // the faces draw; this catches the press whichever face shows
    button->AddComponent<Button>()->onClick = std::move(onClick);
    for (const bool on : {true, false}) {
        GameObject* face = Element(name + (on ? "ON" : "OFF"), button, {0.5f, 0.5f}, {0, 0}, {240, 110})->gameObject;
        Fill(face, on ? kAccent : kOff)->raycastTarget = false;
        Text(face->name + "Text", face, {0, 0}, {240, 110}, 48, on ? "ON" : "OFF", on ? kDarkText : Color::White())
            ->raycastTarget = false;
        (on ? onFace : offFace) = face;
    }
}
}  // namespace

GameObject* Build(GameObject* parent) {
    GameObject* root = GameObject::Create("Pause", parent, false);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<RectTransform>()->Stretch();
    auto* pause = root->AddComponent<Pause>();

    GameObject* fade = GameObject::Create("PauseFade", root, false);
    fade->AddComponent<RectTransform>()->Stretch();
    pause->imgFade = fade->AddComponent<Image>();
    pause->imgFade->color = Color::Black().WithAlpha(kDimAlpha);

    RectTransform* popup = Element("PausePopup", root, {0.5f, 0.5f}, {0, 0}, {800, 1120}, false);
    pause->rtPausePopup = popup;
    GameObject* panel = popup->gameObject;
    Fill(panel, kPanel);
    panel->AddComponent<PausePopupTime>()->pause = pause;

    Text("Title", panel, {0, 440}, {700, 120}, 72, "PAUSE", Color::White());
    Toggle("BtnBGM", panel, 260, "Music", [pause] { pause->GetBtnBGM(); }, pause->goBtnBGMON, pause->goBtnBGMOFF);
    Toggle("BtnEffect", panel, 110, "Effects", [pause] { pause->GetBtnEffect(); }, pause->goBtnEffectON,
           pause->goBtnEffectOFF);
    ButtonAt("BtnRate", panel, {0, -60}, kButtonSize, "Rate", [pause] { pause->GetBtnRate(); });
    ButtonAt("BtnHome", panel, {0, -220}, kButtonSize, "Home", [pause] { pause->GetBtnHome(); });
    ButtonAt("BtnClose", panel, {0, -380}, kButtonSize, "Close", [pause] { pause->GetBtnClose(); });
    return root;
}

GameObject* OptionButton(GameObject* hud, Pause& pause) {
    GameObject* o = Element("BtnOption", hud, {1, 1}, {-80, -150}, {120, 120})->gameObject;
    Fill(o, Color::White());
    // Two bars: the usual pause sign.
    for (const float x : {-18.0f, 18.0f}) {
        auto* bar = Element("Bar", o, {0.5f, 0.5f}, {x, 0}, {22, 64})->gameObject->AddComponent<Image>();
        bar->color = kDarkText;
        bar->raycastTarget = false;
    }
    Ref<Pause> target = &pause;
    o->AddComponent<Button>()->onClick = [target] {
        if (target) target->GetBtnOption();
    };
    return o;
}
}  // namespace PauseMenu
