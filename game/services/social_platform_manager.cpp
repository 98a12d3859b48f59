/*
 * Passes scores, achievement progress and screen requests on to the games service, through one
 * instance that survives scene loads. Start signs in once and keeps the result in isLogIn, but the
 * reports and screens ask the service itself whether the player is signed in. Scores are scaled by
 * a power of ten to whole numbers before they are sent.
 */
#include "game/services/social_platform_manager.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace {
constexpr int64_t kMaxScore = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinScore = std::numeric_limits<int64_t>::min();
}  // namespace

SocialPlatformManager::SocialPlatformManager(std::shared_ptr<IGamesService> service,
                                             std::string bestScoreLeaderBoard)
    : BEST_SCORE_LEADER_BOARD(std::move(bestScoreLeaderBoard)), service_(std::move(service)) {}

void SocialPlatformManager::Awake() {
    // The first instance stays; a later one, such as from reloading its scene, removes itself.
    if (sInstance && sInstance != this) {
        Destroy(gameObject);
        return;
    }
    sInstance = this;
    DontDestroyOnLoad(gameObject);
}

void SocialPlatformManager::Start() {
    if (!service_) {
        Log("Games service unavailable");
        return;
    }
    // Already signed in means the start-up sign-in has nothing left to do, and it has succeeded.
    if (service_->IsSignedIn()) {
        isLogIn = true;
        return;
    }
    // The answer may come after this object is destroyed, so the callback holds a Ref and tests
    // it.
    Ref<SocialPlatformManager> self = this;
    service_->SignIn([self](bool success) {
        if (self) self->isLogIn = success;
    });
}

void SocialPlatformManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the instance that stays.
    if (sInstance == this) sInstance = nullptr;
}

// Positive demical multiplies and negative divides, dropping the remainder: 1234 with 2 gives
// 123400, with -2 gives 12. The limit is tested before each multiplication because signed overflow
// is undefined; a result that would not fit becomes the nearest limit.
int64_t SocialPlatformManager::ScaleScore(int score, int demical) {
    int64_t scaled = score;
    for (; demical > 0; --demical) {
        if (scaled > kMaxScore / 10) return kMaxScore;
        if (scaled < kMinScore / 10) return kMinScore;
        scaled *= 10;
    }
    for (; demical < 0 && scaled != 0; ++demical) scaled /= 10;
    return scaled;
}

bool SocialPlatformManager::ScaleScore(float score, int demical, int64_t& scaled) {
    const double real = std::pow(10.0, demical) * static_cast<double>(score);
    // An infinite power times a zero score also gives NaN, so 0 with a huge demical reports
    // nothing.
    if (std::isnan(real)) return false;
    // 2^63 is exactly representable; anything at or beyond it would not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // Converting a double outside the int64_t range is undefined, so the limits are handled before
    // the cast. In range, the fraction is cut off: 1.25 with demical 1 is 12.5 and becomes 12.
    if (real >= kLimit) {
        scaled = kMaxScore;
    } else if (real <= -kLimit) {
        scaled = kMinScore;
    } else {
        scaled = static_cast<int64_t>(std::trunc(real));
    }
    return true;
}

void SocialPlatformManager::LeaderBoardReport(int score, int demical) {
    Log("LeaderBoard Report Score: {}", score);
    ReportLeaderBoardScore(BEST_SCORE_LEADER_BOARD, ScaleScore(score, demical));
}

void SocialPlatformManager::LeaderBoardReport(float score, int demical) {
    Log("LeaderBoard Report Score: {}", score);
    int64_t scaled = 0;
    if (!ScaleScore(score, demical, scaled)) {
        LogWarning("LeaderBoard score is not a number; nothing reported");
        return;
    }
    ReportLeaderBoardScore(BEST_SCORE_LEADER_BOARD, scaled);
}

void SocialPlatformManager::ReportLeaderBoardScore(const std::string& leaderboardID, int64_t score) {
    // A score that arrives while signed out is dropped here; nothing keeps it for a later sign-in.
    if (!service_ || !service_->IsSignedIn()) return;
    service_->ReportScore(leaderboardID, score, [](bool success) {
        Log(success ? "****GoogleplayService Leaderboard Report Success****"
                    : "****GoogleplayService Leaderboard Report Failed****");
    });
}

void SocialPlatformManager::ReportAchievementProgress(const std::string& achievementId, double progress) {
    if (!service_ || !service_->IsSignedIn()) return;
    service_->ReportAchievementProgress(achievementId, progress, nullptr);
}

void SocialPlatformManager::ShowLeaderBoard() {
    if (!service_) return;
    if (service_->IsSignedIn()) {
        service_->ShowLeaderboardUI();
    } else {
        // This call only starts a sign-in; the screen needs another call once the player is signed
        // in.
        SignInForScreens();
    }
}

void SocialPlatformManager::ShowAchievements() {
    if (!service_) return;
    if (service_->IsSignedIn()) {
        service_->ShowAchievementsUI();
    } else {
        SignInForScreens();
    }
}

void SocialPlatformManager::HandleAuthenticated(bool success) {
    Log("{}{}", success ? "**** Handle Authenticated Success" : "**** Handle Authenticated FAILED",
        success ? "True" : "False");
}

// Its answer is only logged: isLogIn keeps the start-up result, and nothing opens by itself.
void SocialPlatformManager::SignInForScreens() {
    Ref<SocialPlatformManager> self = this;
    service_->SignIn([self](bool success) {
        if (self) self->HandleAuthenticated(success);
    });
}
