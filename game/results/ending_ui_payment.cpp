// Presenting, collecting and paying a roulette result.
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/results/ending_ui_helpers.h"
#include "game/results/ending_ui_manager.h"
#include "game/saved/count_up.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/pending_payment.h"

using namespace EndingUI;

namespace {
constexpr float kCountUpRate = 6;  // progress per second of the count-ups: about 1/6 s each

long long Lerp(long long from, long long to, double t) {
    return CountUpValue(from, to, t);
}
}  // namespace

Routine EndingUIManager::resultCoinAnimation() {
    const long long from = CoinRewardValue();
    const long long to = resultCoinValue;
    double t = 0;
    SetActive(rt_btn_resultCoinGet, false);
    if (Button* button = ButtonOf(rt_btn_resultCoinGet)) button->interactable = true;

    co_await Seconds(1);

    PlayEffect("coincollect");
    if (Image* bg = imgCoinResultBG.get()) {
        bg->gameObject->SetActive(true);
        bg->color = Color::Clear();
        Tweens::Alpha(bg->gameObject, &bg->color, 0.8f, 0.2f);
    }
    if (RectTransform* panel = rtRulletCoinBG.get()) {
        panel->transform().localScale = {1, 0, 1};
        panel->gameObject->SetActive(true);
        Tweens::ScaleY(panel->transform(), 1, 0.5f).Delay(0.1f);
    }
    if (Label* amount = text_resultCoin.get()) {
        amount->transform().localScale = {1, 0, 1};
        Tweens::ScaleY(amount->transform(), 1, 0.3f).Delay(0.3f);
        amount->text.clear();
    }
    if (Label* x = txt_xNum.get()) Tweens::Scale(x->transform(), 1, 0.5f).Delay(0.2f).SetEase(Ease::OutBack);
    if (!isBottomAnimationOnce) BottomAnimation();

    for (;;) {
        t += kCountUpRate * Time::deltaTime;
        const long long value = Lerp(from, to, Mathf::Clamp01(static_cast<float>(t)));
        if (text_resultCoin) text_resultCoin->text = FormatN0(value);
        if (value >= to) {
            ResultCointGetBtnOn();
            co_return;
        }
        co_await NextFrame{};
    }
}

void EndingUIManager::ResultCointGetBtnOn() {
    RectTransform* rt = rt_resultCoinGet.get();
    if (!rt) return;
    rt->transform().localScale = {0, 0, 0};
    rt->gameObject->SetActive(true);
    Tweens::Scale(rt->transform(), 1, 0.5f).Delay(0.1f).SetEase(Ease::OutBack);
}

void EndingUIManager::GetBtnResultCoinGetBtn() {
    Button* button = ButtonOf(rt_btn_resultCoinGet);
    // One collection per result, even if a second press reaches us before the button greys out.
    if (isPaymentPending_ || (button && !button->interactable)) return;
    if (button) button->interactable = false;
    isPaymentPending_ = true;
    isResultWaiting_ = false;
    // Saved at the press: the coins are added some frames later, and a crash in between loses nothing.
    PendingPayment::Save(PaymentSource::Results, resultCoinValue);
    PlayEffect("edrulletget");
    StartRoutine(CoinUIIMGAnim());
    BottomAnimation();
}

Routine EndingUIManager::CoinUIIMGAnim() {
    rtCoinUIList.clear();
    PlayEffect("coincollect");
    for (int i = 0; i < kBurstCoins; ++i) {
        const float x = Random::Range(-550.f, 550.f);
        const float y = Random::Range(-950.f, 950.f);
        if (GameObject* coin = pool_coinUI.Get({x, y, 0}, 0)) {
            coin->transform.localPosition = {x, y, 0};
            coin->transform.localScale = {1, 1, 1};
            // The last burst left its images faded out; a taken image must be seen again.
            if (Image* image = coin->GetComponent<Image>()) image->color.a = 1;
            if (RectTransform* rt = coin->GetComponent<RectTransform>()) {
                rt->anchoredPosition = {x, y};
                rtCoinUIList.push_back(rt);
            }
        }
        co_await Seconds(0.01);
    }
    CoinListAnim();
}

void EndingUIManager::CoinListAnim() {
    StartRoutine(rulletCoinAnim());
    const Vector2 top = rtCoinTop ? rtCoinTop->anchoredPosition : Vector2{};
    const std::size_t count = rtCoinUIList.size();
    for (std::size_t i = 0; i < count; ++i) {
        RectTransform* rt = rtCoinUIList[i].get();
        if (!rt) continue;
        GameObject* coin = rt->gameObject;
        Tweens::Vec2(coin, &rt->anchoredPosition, top, 0.8f);
        Tweens::Scale(coin->transform, 0.1f, 0.5f).Delay(0.3f);
        Image* image = coin->GetComponent<Image>();
        if (!image) continue;
        const bool isLast = i + 1 == count;
        Ref<GameObject> coinRef = coin;
        Ref<EndingUIManager> self = this;
        Tweens::Alpha(coin, &image->color, 0, 0.5f).Delay(0.3f).OnComplete([coinRef, self, isLast] {
            if (coinRef) coinRef->SetActive(false);
            if (isLast && self) self->ClearCoinList();
        });
    }
}

void EndingUIManager::ClearCoinList() {
    rtCoinUIList.clear();
}

void EndingUIManager::PayPendingResult() {
    if (isPaymentPending_) PayResult();
}

void EndingUIManager::PayResult() {
    isPaymentPending_ = false;
    if (!GameDataManager::Instance) {
        LogWarning("EndingUIManager: no GameDataManager, {} coins not paid", resultCoinValue);
        return;
    }
    // Saturates instead of wrapping a huge balance negative. The record goes in the same frame, so in the
    // same commit as the coins.
    GameDataManager::Instance->AddCoin(resultCoinValue);
    PendingPayment::Clear();
}

Routine EndingUIManager::rulletCoinAnim() {
    const long long prevResult = resultCoinValue;
    const long long goal = 0;
    const long long prevCoin = GameDataManager::Instance ? GameDataManager::Instance->i_coin : 0;
    // Paid and saved here, before anything is shown, so leaving mid-count keeps the coins.
    PayResult();
    // The balance as saved (it may have stopped at the top) is where the counter ends.
    const long long goalFinal = GameDataManager::Instance ? GameDataManager::Instance->i_coin : prevCoin;
    double t = 0;

    co_await Seconds(0.2);
    PlayEffect("coincollect");

    for (;;) {
        t += kCountUpRate * Time::deltaTime;
        const float p = Mathf::Clamp01(static_cast<float>(t));
        const long long shown = Lerp(prevResult, goal, p);
        const long long total = Lerp(prevCoin, goalFinal, p);
        if (InGameUIMgr* hud = InGameUIMgr::Instance) hud->ShowCoins(total);
        if (text_resultCoin) text_resultCoin->text = FormatN0(shown);
        if (shown <= goal && total >= goalFinal) {
            CloseRulletResult();
            co_return;
        }
        co_await NextFrame{};
    }
}
