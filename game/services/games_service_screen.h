#pragma once
// The local games service's own screens: a leaderboard or an achievement list drawn over the game on
// its own canvas, above every game screen, behind a dimmer that takes every press it covers. One at a
// time: opening a screen replaces the one already open. Close destroys it and does nothing else.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/ui/palette.h"

namespace GamesServiceScreen {
inline constexpr int kSortingOrder = 40;  ///< above the battle HUD, the pause menu and the results
inline constexpr float kDimAlpha = 0.7f;
inline constexpr const char* kRootName = "GamesServiceScreen";
inline constexpr Color kRow = Palette::kRow;
inline constexpr Color kHighlightRow = Palette::kPlayerCyan;  ///< the local player's row

/// One line of a list: rank (may be empty), name and value.
struct Row {
    std::string rank;
    std::string name;
    std::string value;
    bool highlighted = false;
};

/// A leaderboard's rows, best first: equal scores share a rank ("1, 1, 3"); the player's row is marked.
std::vector<Row> LeaderboardRows(const std::map<std::string, int64_t>& bestByPlayer,
                                 const std::string& playerId);
/// Achievement rows in id order: a readable name from the id and the progress in percent.
std::vector<Row> AchievementRows(const std::map<std::string, double>& progressById);

/// Opens the leaderboard screen (one titled section per board when there are several).
GameObject* ShowLeaderboard(const std::map<std::string, std::map<std::string, int64_t>>& boards,
                            const std::string& playerId);
GameObject* ShowAchievements(const std::map<std::string, double>& progressById);

/// The open screen's root, or null.
GameObject* Current();
/// Destroys the open screen (at the end of the frame); nothing when none is open.
void Close();
}  // namespace GamesServiceScreen
