#pragma once
// The game's colours, one home each: the art, the kits and the templates name them from here, so a
// change of shade is one line. A colour only one file uses stays beside its use.
#include "engine/core/math.h"

namespace Palette {
inline constexpr Color kNavy = Color::Hex(0x0B1020);          ///< the backdrop, and dark captions
inline constexpr Color kPanel = Color::Hex(0x18213A);         ///< panels' fill
inline constexpr Color kPanelEdge = Color::Hex(0x8FA3D9);     ///< panels' edge, and muted text
inline constexpr Color kRow = Color::Hex(0x223055);           ///< list rows and reward tiles
inline constexpr Color kGrid = Color::Hex(0x2A3A66);          ///< the backdrop's grid lines
inline constexpr Color kGold = Color::Hex(0xFFC83D);          ///< coins and trophies
inline constexpr Color kAmber = Color::Hex(0xFFA53D);         ///< warnings and prices out of reach
inline constexpr Color kSellOrange = Color::Hex(0xFF8A3D);    ///< selling
inline constexpr Color kWarmRed = Color::Hex(0xFF5A4E);       ///< removing and resetting
inline constexpr Color kPlayerCyan = Color::Hex(0x39F5E0);    ///< the player's side and the accent
inline constexpr Color kPlayerTeal = Color::Hex(0x0E8C8C);    ///< the player's side, shaded
inline constexpr Color kHealthy = Color::Hex(0x39F5C8);       ///< a hit-point bar in good health
inline constexpr Color kDamageRed = Color::Hex(0xFF4D5E);     ///< a low bar and a damage flash
inline constexpr Color kPlayerBarLow = Color::Hex(0xFF5CA8);  ///< the player's own bar when low
inline constexpr Color kEnemyOrange = Color::Hex(0xFF7A2A);   ///< the enemies' muzzles, shots and deaths
inline constexpr Color kEmpIce = Color::Hex(0x9FF6FF);        ///< the EMP's shot and its effect
inline constexpr Color kAlarmRed = Color::Hex(0xB3263A);      ///< banners that warn
inline constexpr Color kWallRed = Color::Hex(0xFF3B4E);       ///< the arena's wall
}  // namespace Palette
