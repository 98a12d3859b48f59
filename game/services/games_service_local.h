#pragma once
// The desktop build's games service: a sign-in that succeeds unless the settings turn it off, a
// leaderboard and achievement records kept in the data folder, and its own screens drawn over the
// game (the records are logged as well). Completions are queued and delivered at the start of a later frame,
// on the main loop.
#include <string>
#include <utility>
#include <vector>

#include "game/services/games_service.h"
#include "game/services/games_service_leaderboard_file.h"

class LocalGamesService : public IGamesService {
  public:
    static constexpr const char* kFileName = "leaderboard.json";

    LocalGamesService(const std::string& dataFolder, bool signInSucceeds, std::string playerId = "player");
    ~LocalGamesService() override;
    LocalGamesService(const LocalGamesService&) = delete;
    LocalGamesService& operator=(const LocalGamesService&) = delete;

    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(Completion done) override;
    void ReportScore(std::string_view leaderboardId, int64_t score, Completion done) override;
    void ReportAchievementProgress(std::string_view achievementId, double progress, Completion done) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;

    const GamesServiceRecords& records() const { return records_; }
    const std::string& filePath() const { return file_.path(); }

  private:
    struct Pending {
        uint64_t frame;  ///< the frame that queued it; delivered in a later one
        Completion done;
        bool success;
    };
    void Queue(Completion done, bool success);
    void DeliverDue();

    LeaderboardFile file_;
    GamesServiceRecords records_;
    std::string playerId_;
    bool signInSucceeds_;
    bool signedIn_ = false;
    std::vector<Pending> pending_;
    int hookId_ = 0;
};
