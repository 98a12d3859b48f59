#pragma once
// The battle's own pictures: the player's ship (cyan/teal neon), its bar, the walls, the reach ring,
// the background grid, the HUD panel, the touch pad and the HUD icons (the flags are the enemy sheet's).
#include <string>
#include <vector>

#include "game/art/art_kit.h"
#include "game/ui/kit_sprites.h"

namespace BattleArt {
inline constexpr const char* kPlayerHull = "player_hull";
inline constexpr const char* kPlayerHullFlash = "player_hull_flash";  ///< the hull's white silhouette
inline constexpr const char* kPlayerBar = "player_hp_bar";
inline constexpr const char* kWall = "arena_wall";              ///< a vertical glowing line
inline constexpr const char* kWallHorizontal = "arena_wall_h";  ///< the same, lying down
inline constexpr const char* kReachRing = "reach_ring";  ///< a quarter circle about its bottom-left corner
inline constexpr const char* kGrid = "bg_grid";
inline constexpr const char* kFarStars = "bg_far_stars";  ///< a tile of white stars, for a far layer
inline constexpr const char* kFarShapes =
    "bg_far_shapes";  ///< a tile of white outlined shapes, for a far layer
inline constexpr const char* kHudPanel = KitSprites::kHudPanel;
inline constexpr const char* kTouchPad = "touch_pad";
inline constexpr const char* kIconHome = "icon_home";   ///< white, tinted by the button
inline constexpr const char* kIconStar = "icon_star";   ///< white, tinted by the button
inline constexpr const char* kShockwave = "shockwave";  ///< a thin glowing white ring, tinted by its user
inline constexpr const char* kCoin = "coin";            ///< in its own gold
/// The HUD panel's unstretched margin (its 24-pixel corners and 2-pixel edge, plus the 2-pixel rim).
inline constexpr float kPanelSlice = 28;

/// Draws every battle picture (deterministic: the same pixels every run).
std::vector<ArtKit::NamedImage> DrawAll();
}  // namespace BattleArt
