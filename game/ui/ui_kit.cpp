/*
 * Builds interface pieces in layers: Element makes a placed object, Fill and Sprite put an image
 * on an existing one, and the larger pieces combine these. Images that lie over something
 * pressable have raycastTarget turned off, so that the press reaches the object meant to take it.
 * The functions keep no state; what they make hangs under the given parent.
 */
#include "game/ui/ui_kit.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/ui/kit_sprites.h"
#include "game/ui/palette.h"

namespace UiKit {
RectTransform* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, bool active) {
    GameObject* o = GameObject::Create(name, parent, active);
    auto* rt = o->AddComponent<RectTransform>();
    rt->Place(anchor, position, size);
    return rt;
}

Label* Text(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, float fontSize,
            const std::string& text, Color colour, TextAlign align, Vector2 anchor) {
    auto* label = Element(name, parent, anchor, position, size)->gameObject->AddComponent<Label>();
    label->fontSize = fontSize;
    label->text = text;
    label->color = colour;
    label->alignment = align;
    return label;
}

Image* Fill(GameObject* o, Color colour) {
    auto* image = o->AddComponent<Image>();
    image->color = colour;
    return image;
}

Image* Sprite(GameObject* o, const char* sprite, Color colour) {
    Image* image = Fill(o, colour);
    image->SetSprite(sprite);
    return image;
}

Image* Icon(const std::string& name, GameObject* parent, const char* sprite, Vector2 position, Vector2 size,
            Color colour) {
    Image* image = Sprite(Element(name, parent, kCentre, position, size)->gameObject, sprite, colour);
    image->raycastTarget = false;
    return image;
}

Image* Panel(GameObject* o, Vector2 size, const std::string& middleName) {
    Image* image = Sprite(o, KitSprites::kHudPanel);
    // The fill is 40 smaller each way, leaving a 20-unit rim of the sprite in view: a 600 by 400
    // panel gets a 560 by 360 middle.
    Image* middle = Fill(Element(middleName, o, kCentre, {0, 0}, {size.x - 40, size.y - 40})->gameObject,
                         Palette::kPanel);
    middle->raycastTarget = false;
    return image;
}

Image* FullScreen(const std::string& name, GameObject* parent, Color colour, bool active) {
    // Stretch takes the place of Element's fixed anchor and size, so the rectangle follows its
    // parent.
    GameObject* o = GameObject::Create(name, parent, active);
    o->AddComponent<RectTransform>()->Stretch();
    return Fill(o, colour);
}

RectTransform* ButtonFace(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                          Vector2 size, const char* sprite, Color colour, std::function<void()> onClick,
                          bool active) {
    RectTransform* rt = Element(name, parent, anchor, position, size, active);
    Sprite(rt->gameObject, sprite, colour);
    rt->gameObject->AddComponent<Button>()->onClick = std::move(onClick);
    return rt;
}

// Both faces are created active and handed back through onFace and offFace; the caller has to hide
// the one that does not match the setting, and again after each press, since onClick is all the
// button runs.
void Toggle(const std::string& name, GameObject* panel, float y, const std::string& caption,
            std::function<void()> onClick, Ref<GameObject>& onFace, Ref<GameObject>& offFace) {
    constexpr float kCaptionFont = 48;
    constexpr Vector2 kFace{240, 110};
    // The caption spans x from -370 to 70 and the button from 110 to 350, so the two stay 40 units
    // apart.
    Label* label =
        Text(name + "Caption", panel, {-150, y}, {440, 100}, kCaptionFont, caption, Color::White());
    label->alignment = TextAlign::Left;
    GameObject* button = Element(name, panel, kCentre, {230, y}, kFace)->gameObject;
    Fill(button, Color::Clear());  // the faces draw; this catches the press whichever face shows
    button->AddComponent<Button>()->onClick = std::move(onClick);
    // Each pass builds one face with its own label; a switch named "Music" gets "MusicON" and
    // "MusicOFF".
    for (const bool on : {true, false}) {
        GameObject* face =
            Icon(name + (on ? "ON" : "OFF"), button, on ? KitSprites::kButton : KitSprites::kButtonOutline,
                 {0, 0}, kFace, on ? Palette::kPlayerCyan : Color::White())
                ->gameObject;
        Label* text = Text(face->name + "Text", face, {0, 0}, kFace, 48, on ? "ON" : "OFF",
                           on ? Palette::kNavy : Palette::kPanelEdge);
        text->fontStyle = FontStyle::Bold;
        // Icon has already made the face ignore presses; its label must do so too, or it would lie
        // in the way of the button's clear fill.
        text->raycastTarget = false;
        (on ? onFace : offFace) = face;
    }
}

ScrollView* ScrollList(GameObject* view) {
    auto* scroll = view->AddComponent<ScrollView>();
    GameObject* contentObject = GameObject::Create("Content", view);
    auto* content = contentObject->AddComponent<RectTransform>();
    // Anchored along the view's top edge with its pivot there, the content is as wide as the view
    // and grows downwards. Its height starts at 0, so whoever adds the rows has to set it.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    scroll->content = content;
    return scroll;
}
}  // namespace UiKit
