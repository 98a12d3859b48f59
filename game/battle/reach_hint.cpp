/*
 * Steps through waiting, showing and done once per update; a hint already seen goes straight from
 * waiting to done, and done is final.
 */
#include "game/battle/reach_hint.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/battle/in_game_manager.h"
#include "game/services/motion_prefs.h"
#include "game/services/reach_hint_prefs.h"

void ReachHint::Update() {
    if (state_ == State::Done) return;
    if (state_ == State::Waiting) {
        if (!InGameManager::BattleStarted()) return;
        if (ReachHintPrefs::Seen()) {
            state_ = State::Done;
            return;
        }
        // Marked at the start, so a battle left early still counts as seen.
        ReachHintPrefs::MarkSeen();
        state_ = State::Showing;
        shownFor_ = 0;
        if (Label* label = text_hint.get()) label->text = kText;
        if (GameObject* banner = go_banner.get()) banner->SetActive(true);
    }
    // The first showing frame falls through to here, so its alpha is set before the update ends.
    shownFor_ += Time::deltaTime;
    if (shownFor_ >= kSeconds) {
        state_ = State::Done;
        if (GameObject* banner = go_banner.get()) banner->SetActive(false);
        return;
    }
    float alpha = 1;
    // The smallest term wins: 0.15 s after the start or before the end gives 0.5, and between 0.3
    // and 4.2 s the cap of 1 holds.
    if (!MotionPrefs::Reduced()) alpha = std::min({1.0f, shownFor_ / kFade, (kSeconds - shownFor_) / kFade});
    SetAlpha(alpha);
}

void ReachHint::SetAlpha(float alpha) {
    if (Image* image = img_banner.get()) image->color = image->color.WithAlpha(0.85f * alpha);
    if (Label* label = text_hint.get()) label->color = label->color.WithAlpha(alpha);
}
