/*
 * Keeps records in memory in step with their file and answers each request through a completion
 * rather than a return value. ReportScore and ReportAchievementProgress change the record, save
 * the whole set, undo the change if the save fails, and queue the outcome. An input hook calls
 * DeliverDue, which runs the completions queued in earlier frames. Reports fail until a successful
 * sign-in has been delivered, not merely requested.
 */
#include "game/services/games_service_local.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/games_service_screen.h"

// file_ must be declared before records_, because records_ is loaded through it during
// construction. The hook captures this, so the destructor has to remove it before the object goes
// away.
LocalGamesService::LocalGamesService(const std::string& dataFolder, bool signInSucceeds, std::string playerId)
    : file_((std::filesystem::path(dataFolder) / kFileName).string()),
      records_(file_.Load()),
      playerId_(std::move(playerId)),
      signInSucceeds_(signInSucceeds) {
    hookId_ = World::AddHook(World::Hook::Input, [this] { DeliverDue(); });
}

LocalGamesService::~LocalGamesService() {
    World::RemoveHook(hookId_);
}

void LocalGamesService::Queue(Completion done, bool success) {
    pending_.push_back({World::FramesBegun(), std::move(done), success});
}

// Entries queued in the current frame move to the front and stay; those from earlier frames are
// taken out. One queued in frame 7 is kept if this runs again in frame 7 and delivered in frame 8.
// The stable partition keeps completions in the order they were queued.
void LocalGamesService::DeliverDue() {
    const uint64_t now = World::FramesBegun();
    std::vector<Pending> due;
    // Completions may ask for more; those wait for a later frame, so take the due ones out first.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [now](const Pending& p) { return p.frame >= now; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    for (Pending& p : due)
        if (p.done) p.done(p.success);
}

void LocalGamesService::SignIn(Completion done) {
    const bool success = signInSucceeds_;
    // signedIn_ changes on delivery, so a score reported straight after SignIn is still refused.
    Queue(
        [this, done = std::move(done)](bool ok) {
            signedIn_ = ok;
            if (ok) {
                Log("Local games service: signed in as {}", playerId_);
            } else {
                Log("Local games service: sign-in refused for {}", playerId_);
            }
            if (done) done(ok);
        },
        success);
}

void LocalGamesService::ReportScore(std::string_view leaderboardId, int64_t score, Completion done) {
    if (!signedIn_) {
        Queue(std::move(done), false);
        return;
    }
    // An unknown id gets an empty board here, which remains even if the save fails;
    // ShowLeaderboard skips empty boards.
    auto& board = records_.leaderboards[std::string(leaderboardId)];
    auto best = board.find(playerId_);
    if (best != board.end() && best->second >= score) {
        Queue(std::move(done), true);  // recorded; the best stays
        return;
    }
    // Copied before the write, since best refers to the very entry being overwritten. An empty
    // optional means there was no entry, which differs from a best score of 0.
    const auto previous = best != board.end() ? std::optional<int64_t>(best->second) : std::nullopt;
    board[playerId_] = score;
    if (!file_.Save(records_)) {
        // Keep memory matching the file, so a later save never claims more than was stored.
        if (previous) {
            board[playerId_] = *previous;
        } else {
            board.erase(playerId_);
        }
        Queue(std::move(done), false);
        return;
    }
    Queue(std::move(done), true);
}

void LocalGamesService::ReportAchievementProgress(std::string_view achievementId, double progress,
                                                  Completion done) {
    // NaN must be stopped here: every comparison with it is false, so the test below would let it
    // replace a stored value.
    if (!signedIn_ || !std::isfinite(progress)) {
        Queue(std::move(done), false);
        return;
    }
    const std::string id(achievementId);
    const auto old = records_.achievements.find(id);
    // Progress only rises: with 40 stored, a report of 25 succeeds without a write.
    if (old != records_.achievements.end() && old->second >= progress) {
        Queue(std::move(done), true);
        return;
    }
    const auto previous =
        old != records_.achievements.end() ? std::optional<double>(old->second) : std::nullopt;
    records_.achievements[id] = progress;
    const bool saved = file_.Save(records_);
    if (!saved) {
        if (previous) {
            records_.achievements[id] = *previous;
        } else {
            records_.achievements.erase(id);
        }
    }
    Queue(std::move(done), saved);
}

void LocalGamesService::ShowLeaderboardUI() {
    Log("Local games service: leaderboards");
    for (const auto& [board, players] : records_.leaderboards) {
        std::vector<std::pair<std::string, int64_t>> rows(players.begin(), players.end());
        // Equal scores stay in player id order, the order of the map.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        Log("  {}", board);
        int rank = 1;
        for (const auto& [player, score] : rows) Log("    {}. {} {}", rank++, player, score);
    }
    GamesServiceScreen::ShowLeaderboard(records_.leaderboards, playerId_);
}

void LocalGamesService::ShowAchievementsUI() {
    Log("Local games service: achievements");
    for (const auto& [id, progress] : records_.achievements) Log("  {} {}%", id, progress);
    GamesServiceScreen::ShowAchievements(records_.achievements);
}
