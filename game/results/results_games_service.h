#pragma once
// The results screen's door to the games service (sign-in state, the trophy leaderboard and its
// screen). The service manager is not in the game yet; until it is, whoever owns it installs these.
// Empty hooks read as "not signed in" and do nothing, which is also what an absent service means.
#include <functional>

struct ResultsGamesService {
    static inline std::function<bool()> isLogIn;
    /// Reports `score` to the trophy leaderboard, `decimals` of decimal scaling.
    static inline std::function<void(long long score, int decimals)> LeaderBoardReport;
    static inline std::function<void()> ShowLeaderBoard;

    static void Reset() {
        isLogIn = nullptr;
        LeaderBoardReport = nullptr;
        ShowLeaderBoard = nullptr;
    }
};
