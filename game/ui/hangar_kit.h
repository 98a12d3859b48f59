#pragma once
// The hangar screen's colours and its captioned button, shared by its layout and its popups.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/palette.h"

namespace HangarKit {
inline constexpr Color kAccent = Palette::kPlayerCyan;
inline constexpr Color kDarkText = Palette::kNavy;
inline constexpr Color kMuted = Palette::kPanelEdge;
inline constexpr Color kAmber = Palette::kAmber;
inline constexpr Color kSellOrange = Palette::kSellOrange;
inline constexpr Color kWarmRed = Palette::kWarmRed;
inline constexpr float kButtonHeight = 120;

/// A rounded button filled in `colour` with a bold caption in `captionColour`; with an icon, the icon
/// sits left of the caption and both centre together.
RectTransform* CaptionButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                             Vector2 size, const std::string& caption, Color colour,
                             std::function<void()> onClick, const char* icon = nullptr,
                             Color captionColour = kDarkText, bool active = true);
}  // namespace HangarKit
