#pragma once
// Building blocks shared by the screens built in code (pause menu, results, leaderboards, settings):
// placed rectangles, labels, images, the rounded panel, full-screen dimmers, button faces and switches.
// Canvas units.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

class Image;
class RectTransform;
class ScrollView;

namespace UiKit {
inline constexpr Vector2 kCentre{0.5f, 0.5f};

/// A child of `parent` with a rectangle of `size` at `position` from `anchor`.
RectTransform* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, bool active = true);
/// A label at `position` from `anchor`.
Label* Text(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, float fontSize,
            const std::string& text = {}, Color colour = Color::White(), TextAlign align = TextAlign::Center,
            Vector2 anchor = kCentre);
/// A plain rectangle in `colour` over `o`'s rectangle.
Image* Fill(GameObject* o, Color colour);
/// `sprite` in `colour` over `o`'s rectangle.
Image* Sprite(GameObject* o, const char* sprite, Color colour = Color::White());
/// A picture that only shows: presses pass through it to whatever lies below.
Image* Icon(const std::string& name, GameObject* parent, const char* sprite, Vector2 position, Vector2 size,
            Color colour = Color::White());
/// The rounded HUD panel over `o`'s rectangle of `size`. Its middle is a plain fill named `middleName`:
/// a large panel's middle stretches a few texels over a large area, which software rasterisers sample
/// unevenly; the plain white texel is exact everywhere.
Image* Panel(GameObject* o, Vector2 size, const std::string& middleName);
/// A full-screen rectangle in `colour` over `parent` (a dimmer, or a catcher of presses).
Image* FullScreen(const std::string& name, GameObject* parent, Color colour, bool active = true);
/// A button's face: `sprite` in `colour` over the rectangle, calling `onClick` when pressed. Its
/// caption goes on the returned rectangle.
RectTransform* ButtonFace(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                          Vector2 size, const char* sprite, Color colour, std::function<void()> onClick,
                          bool active = true);
/// A named switch on `panel` at height `y`: the caption left, the button right with its two faces, of
/// which exactly one is meant to show. ON is the filled accent face, OFF a dark outlined one, so the
/// state reads at a glance. Every switch's caption has the same size, whatever its length.
void Toggle(const std::string& name, GameObject* panel, float y, const std::string& caption,
            std::function<void()> onClick, Ref<GameObject>& onFace, Ref<GameObject>& offFace);

/// A scroll view on `view` with its "Content" child stretched across the top; rows go under
/// `content->gameObject`.
ScrollView* ScrollList(GameObject* view);
}  // namespace UiKit
