// The two reward wheels: start buttons, spins, landings and the switch from the normal wheel to the ad
// wheel once a result has been paid.
#include <fmt/format.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/app_quit.h"
#include "engine/tween/tweens.h"
#include "game/battle/battle_outcome.h"
#include "game/battle/battle_startup.h"
#include "game/results/ending_ui_helpers.h"
#include "game/results/ending_ui_manager.h"
#include "game/results/rullet_landing.h"

using namespace EndingUI;

namespace {
const Color kLostSegment{0, 0, 0, 0.3f};

// Both the flag and the greyed-out button guard the start: a second press, or a call straight from a
// binding that skips the button, never starts a second spin.
bool TakeStart(bool& started, const Ref<RectTransform>& startButton) {
    if (started) return false;
    // Writes through to the caller's member flag, so the start is remembered even when there is no
    // button to grey out. CloseRulletResult later reads the ad wheel's flag to tell the second
    // close from the first.
    started = true;
    if (Button* button = ButtonOf(startButton)) button->interactable = false;
    return true;
}
}  // namespace

void EndingUIManager::GetBtnRulletNormal() {
    if (!TakeStart(isNormalRulletStarted_, rt_btnNormalRulletStart)) return;
    if (rt_btnNormalRulletStart) Tweens::Kill(rt_btnNormalRulletStart->gameObject);  // the idle jump
    StartRoutine(GetRotate());
}

void EndingUIManager::GetBtnRulletStartAd() {
    if (!TakeStart(isAdsRulletStarted_, rt_btnAdsRulletStart)) return;
    StartRoutine(GetRotateAds());
}

Routine EndingUIManager::GetRotate() {
    return Spin(rt_rulletNormal, true);
}

Routine EndingUIManager::GetRotateAds() {
    return Spin(rt_rulletAds, false);
}

// Both wheels share this loop, one step per frame until the spin lands. The wheel is passed by
// value because the coroutine keeps its own copy across frames; a reference could outlive what it
// refers to. Without a wheel the spin still runs its course and lands, at angle 0.
Routine EndingUIManager::Spin(Ref<RectTransform> wheel, bool isNormal) {
    PlayEffect("rullet");
    RulletSpin spin;
    for (;;) {
        // Degrees per rendered frame, as the wheel was tuned; clockwise.
        const float turn = spin.Step(Time::deltaTime);
        // Applied before the landing check, so the final step's turn is part of the angle that
        // Land reads.
        if (wheel) wheel->transform().SetLocalRotation(wheel->transform().localRotation() - turn);
        if (spin.landed) {
            if (isNormal) {
                Result();
            } else {
                ResultAds();
            }
            co_return;
        }
        co_await NextFrame{};
    }
}

void EndingUIManager::Result() {
    Land(rt_rulletNormal, true);
}

void EndingUIManager::ResultAds() {
    Land(rt_rulletAds, false);
}

// Turns the resting angle into a segment, the segment into a multiplier, and that into the coins
// to collect. Nothing is paid here: payment waits for the collect button.
void EndingUIManager::Land(const Ref<RectTransform>& wheel, bool isNormal) {
    const float angle = wheel ? wheel->transform().localRotation() : 0;
    const int segment = RulletLanding::Segment(angle);
    const int multiplier =
        isNormal ? RulletLanding::NormalMultiplier(segment) : RulletLanding::AdsMultiplier(segment);

    if (isNormal) {
        for (int i = 0; i < static_cast<int>(imgRulletNormal.size()); ++i) {
            Image* image = imgRulletNormal[i].get();
            if (image && i != segment) Tweens::ColorTo(image->gameObject, &image->color, kLostSegment, 0.3f);
        }
    }

    // Must be set before resultCoinAnimation starts, which counts from the base reward up to this
    // value. With a base of 50 and x3 it counts 50 to 150; with x1 both ends are 50 and the
    // collect button appears on the first step.
    resultCoinValue = CoinRewardValue() * multiplier;
    // Holds until the collect button is pressed, which clears it.
    isResultWaiting_ = true;
    if (isNormal) Log("resultCoinValue ==  {}", resultCoinValue);

    if (text_xNum) {
        text_xNum->text = fmt::format("x{}", multiplier);
        // Hidden until resultCoinAnimation scales it back up, a second later, through txt_xNum.
        text_xNum->transform().localScale = {0, 0, 0};
    }
    StartRoutine(resultCoinAnimation());
}

void EndingUIManager::CloseRulletResult() {
    if (Image* bg = imgCoinResultBG.get()) {
        // The callback runs after the fade, 0.4 s later, so it holds a Ref and not a raw pointer.
        Ref<GameObject> bgObject = bg->gameObject;
        Tweens::Alpha(bg->gameObject, &bg->color, 0, 0.4f).OnComplete([bgObject] {
            SetActive(bgObject, false);
        });
    }
    if (rtRulletCoinBG) Tweens::ScaleY(rtRulletCoinBG->transform(), 0, 0.3f);
    if (text_resultCoin) Tweens::ScaleY(text_resultCoin->transform(), 0, 0.3f);

    // True on the first close only: the normal start button is switched off here, so the second
    // close does not offer the ad spin again.
    if (IsActive(rt_btnNormalRulletStart)) {
        SetActive(rt_btnNormalRulletStart, false);
        if (RectTransform* adStart = rt_btnAdsRulletStart.get()) {
            adStart->transform().localScale = {1, 0, 1};
            adStart->gameObject->SetActive(true);
            Tweens::ScaleY(adStart->transform(), 1, 0.5f).Delay(0.3f).SetEase(Ease::OutBack);
        }
    }

    if (rt_rulletNormal) {
        Ref<RectTransform> normalStart = rt_btnNormalRulletStart;
        Tweens::Scale(rt_rulletNormal->transform(), 0, 0.3f).OnComplete([normalStart] {
            SetActive(normalStart, false);
        });
    }

    if (RectTransform* ads = rt_rulletAds.get()) {
        ads->transform().localScale = {0, 0, 0};
        ads->gameObject->SetActive(true);
        // The 0.3 s delay matches the normal wheel's shrink, so the two wheels do not overlap.
        Tweens::Scale(ads->transform(), 1, 0.5f).Delay(0.3f).SetEase(Ease::OutBack);
    }

    // The ad wheel only starts after the normal result has closed, so this closes the second payment.
    if (isAdsRulletStarted_) BothWheelsPaid();
}

void EndingUIManager::BothWheelsPaid() {
    Log("Results settled: both wheels paid");
    isBothWheelsPaid = true;
    if (BattleOutcome::isExitOnResults && BattleStartup::isAutoplay) App::RequestQuit(0);
}
