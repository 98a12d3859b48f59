#pragma once
// The platform's games service as the game sees it: sign-in, leaderboard scores, achievement progress
// and the service's own screens. Completions always arrive on the main loop, in a later frame than the
// call that asked for them, so a caller never sees its callback run inside its own call.
#include <cstdint>
#include <functional>
#include <string_view>

class IGamesService {
  public:
    using Completion = std::function<void(bool success)>;

    virtual ~IGamesService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Completion done) = 0;
    virtual void ReportScore(std::string_view leaderboardId, int64_t score, Completion done) = 0;
    virtual void ReportAchievementProgress(std::string_view achievementId, double progress,
                                           Completion done) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
};
