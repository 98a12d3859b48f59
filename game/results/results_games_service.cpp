#include "game/results/results_games_service.h"

#include <algorithm>
#include <climits>

#include "game/services/social_platform_manager.h"

void ResultsGamesService::ConnectToSocialPlatform() {
    // Each hook looks the manager up when it runs: the one in sInstance may change over a run.
    isLogIn = [] { return SocialPlatformManager::sInstance && SocialPlatformManager::sInstance->isLogIn; };
    LeaderBoardReport = [](long long score, int decimals) {
        if (!SocialPlatformManager::sInstance) return;
        const long long clamped = std::clamp<long long>(score, INT_MIN, INT_MAX);
        SocialPlatformManager::sInstance->LeaderBoardReport(static_cast<int>(clamped), decimals);
    };
    ShowLeaderBoard = [] {
        if (SocialPlatformManager::sInstance) SocialPlatformManager::sInstance->ShowLeaderBoard();
    };
}
