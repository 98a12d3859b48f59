#pragma once
// Connects the game to the games service: signs the player in at start-up, reports the trophy total
// to the trophy leaderboard and opens the service's leaderboard and achievement screens. Lives on a
// persistent object of the first scene; the first manager created keeps sInstance and any later copy
// destroys itself.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/services/games_service.h"

class SocialPlatformManager : public Component {
  public:
    static inline SocialPlatformManager* sInstance = nullptr;

    /// `bestScoreLeaderBoard` is the trophy leaderboard's id, from the settings.
    SocialPlatformManager(std::shared_ptr<IGamesService> service, std::string bestScoreLeaderBoard);

    const std::string BEST_SCORE_LEADER_BOARD;
    /// The start-up sign-in succeeded; written by nothing else.
    bool isLogIn = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LeaderBoardReport(int score, int demical = 0);
    void LeaderBoardReport(float score, int demical = 0);
    void ReportLeaderBoardScore(const std::string& leaderboardID, int64_t score);
    void ReportAchievementProgress(const std::string& achievementId, double progress);
    void ShowLeaderBoard();
    void ShowAchievements();
    void HandleAuthenticated(bool success);

    /// score × 10^demical in 64 bits, saturating at the ends of the range (a negative demical divides,
    /// cutting towards zero).
    static int64_t ScaleScore(int score, int demical);
    /// 10^demical × score as a real number, cut towards zero and saturated; false for NaN.
    static bool ScaleScore(float score, int demical, int64_t& scaled);

  private:
    void SignInForScreens();

    std::shared_ptr<IGamesService> service_;
};
