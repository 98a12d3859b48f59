#pragma once
// The hangar screen's colours and its captioned button, shared by its layout and its popups.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_kit.h"

namespace HangarKit {
inline constexpr Color kAccent = ArtKit::kPlayerCyan;
inline constexpr Color kDarkText = ArtKit::kNavy;
inline constexpr Color kMuted = Color::Hex(0x8FA3D9);
inline constexpr Color kAmber = Color::Hex(0xFFA53D);
inline constexpr Color kSellOrange = Color::Hex(0xFF8A3D);
inline constexpr Color kWarmRed = Color::Hex(0xFF5A4E);
inline constexpr float kButtonHeight = 120;

/// A rounded button filled in `colour` with a bold caption in `captionColour`; with an icon, the icon
/// sits left of the caption and both centre together.
RectTransform* CaptionButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                             Vector2 size, const std::string& caption, Color colour,
                             std::function<void()> onClick, const char* icon = nullptr,
                             Color captionColour = kDarkText, bool active = true);
}  // namespace HangarKit
