#pragma once
// A games service for tests: it records every request and holds each completion until the test
// answers it, so a test decides when and how the service replies.
#include <string>
#include <utility>
#include <vector>

#include "game/services/games_service.h"

class FakeGamesService : public IGamesService {
  public:
    struct ScoreReport {
        std::string leaderboardId;
        int64_t score;
    };
    struct ProgressReport {
        std::string achievementId;
        double progress;
    };

    bool signedIn = false;
    /// What a sign-in answers; signedIn follows it when the answer is delivered.
    bool signInSucceeds = true;
    int signInRequests = 0;
    int leaderboardScreens = 0;
    int achievementScreens = 0;
    std::vector<ScoreReport> scores;
    std::vector<ProgressReport> progress;
    std::vector<Completion> pending;

    bool IsSignedIn() const override { return signedIn; }
    void SignIn(Completion done) override {
        ++signInRequests;
        pending.push_back([this, done = std::move(done)](bool) {
            signedIn = signInSucceeds;
            if (done) done(signInSucceeds);
        });
    }
    void ReportScore(std::string_view leaderboardId, int64_t score, Completion done) override {
        scores.push_back({std::string(leaderboardId), score});
        pending.push_back(std::move(done));
    }
    void ReportAchievementProgress(std::string_view achievementId, double value, Completion done) override {
        progress.push_back({std::string(achievementId), value});
        pending.push_back(std::move(done));
    }
    void ShowLeaderboardUI() override { ++leaderboardScreens; }
    void ShowAchievementsUI() override { ++achievementScreens; }

    /// Delivers every held completion with `success` (sign-ins answer with signInSucceeds).
    void AnswerAll(bool success = true) {
        std::vector<Completion> due = std::exchange(pending, {});
        for (Completion& done : due)
            if (done) done(success);
    }
};
