#pragma once
// The results screen's door to the games service (sign-in state, the trophy leaderboard and its
// screen). The "Load" scene connects them to the games-service manager; tests may install their own.
// Empty hooks read as "not signed in" and do nothing, which is also what an absent service means.
#include <functional>

struct ResultsGamesService {
    static inline std::function<bool()> isLogIn;
    /// Reports `score` to the trophy leaderboard, `decimals` of decimal scaling.
    static inline std::function<void(long long score, int decimals)> LeaderBoardReport;
    static inline std::function<void()> ShowLeaderBoard;

    /// Points the hooks at SocialPlatformManager::sInstance (whichever manager holds it when they run).
    static void ConnectToSocialPlatform();

    static void Reset() {
        isLogIn = nullptr;
        LeaderBoardReport = nullptr;
        ShowLeaderBoard = nullptr;
    }
};
