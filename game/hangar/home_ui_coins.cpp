// The hangar's coin animations: the grant with its forty flying coins and count-up, and the spend
// display. Every count ends on the balance as it is then, whoever changed it meanwhile.
#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/art/cosmetic_random.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/home_ui.h"
#include "game/saved/count_up.h"
#include "game/saved/game_data_manager.h"

namespace {
constexpr double kGrantCountRate = 6;  // progress per second: a grant counts for about 1/6 s
constexpr double kSpendCountRate = 5;

long long Balance() {
    return GameDataManager::Instance ? GameDataManager::Instance->i_coin : 0;
}
}  // namespace

void HomeUI::GetCoinByINAPP(int amount) {
    GameDataManager* data = GameDataManager::Instance;
    if (!data) return;
    i_prevCoinValue = data->i_coin;
    data->AddCoin(amount);  // saturating, saved at once
    StartCoinFly();
}

void HomeUI::StartCoinFly() {
    StartRoutine(CoinUIIMGAnim());
}

Routine HomeUI::CoinUIIMGAnim() {
    HangarSound::Play("coincollect");
    // Each fly keeps its own coins, so an overlapping second fly never strands the first one's.
    std::vector<Ref<RectTransform>> coins;
    for (int i = 0; i < kFlyCoins; ++i) {
        float x = 0, y = 0;
        {
            CosmeticRandom::Scope cosmetic;
            x = Random::Range(-550.f, 550.f);
            y = Random::Range(-950.f, 950.f);
        }
        if (GameObject* coin = pool_coinUI.Get({x, y, 0}, 0)) {
            coin->transform.localPosition = {x, y, 0};
            coin->transform.localScale = {1, 1, 1};
            // A pooled coin comes back faded out by its last flight.
            if (Image* image = coin->GetComponent<Image>()) image->color.a = 1;
            if (RectTransform* rt = coin->GetComponent<RectTransform>()) {
                rt->anchoredPosition = {x, y};
                coins.push_back(rt);
                rtCoinUIList.push_back(rt);
            }
        }
        co_await Seconds(0.01f);
    }
    CoinListAnim(std::move(coins));
}

void HomeUI::CoinListAnim(std::vector<Ref<RectTransform>> coins) {
    StartRoutine(CoinAnimation());
    const Vector2 top = rtCoinTop ? rtCoinTop->anchoredPosition : Vector2{};
    for (const Ref<RectTransform>& ref : coins) {
        RectTransform* rt = ref.get();
        if (!rt) continue;
        GameObject* coin = rt->gameObject;
        Tweens::Vec2(coin, &rt->anchoredPosition, top, 0.8f);
        Tweens::Scale(coin->transform, 0.1f, 0.5f).Delay(0.3f);
        if (Image* image = coin->GetComponent<Image>()) {
            Ref<GameObject> coinRef = coin;
            Tweens::Alpha(coin, &image->color, 0, 0.5f).Delay(0.3f).OnComplete([coinRef] {
                if (coinRef) coinRef->SetActive(false);  // back to the pool
            });
        }
    }
    // This fly's coins have left the spawning list; another fly's stay.
    std::erase_if(rtCoinUIList, [&coins](const Ref<RectTransform>& c) {
        return !c || std::find(coins.begin(), coins.end(), c) != coins.end();
    });
}

Routine HomeUI::CoinAnimation() {
    const long long from = i_prevCoinValue;
    const long long to = Balance();
    double t = 0;
    HangarSound::Play("coincollect");
    for (;;) {
        t += Time::deltaTime * kGrantCountRate;
        const long long shown = CountUpValue(from, to, std::clamp(t, 0.0, 1.0));
        if (shown >= to) {
            ShowCoins(Balance());
            co_return;
        }
        ShowCoins(shown);
        co_await NextFrame{};
    }
}

void HomeUI::CoinUse() {
    if (hasCoinAnim) {
        StopRoutine(cor_CoinAnim);
        ShowCoins(Balance());
    }
    i_prevCoinValue = static_cast<int>(Balance());
    cor_CoinAnim = StartRoutine(CoinUpdateAnim(i_prevCoinValue));
    hasCoinAnim = true;
}

Routine HomeUI::CoinUpdateAnim(int prevCValue) {
    HangarSound::Play("coincollect");
    double t = 0;
    const long long from = prevCValue;
    const long long to = Balance();
    if (Label* counter = text_coinValue.get()) {
        Transform& tr = counter->transform();
        Tweens::Kill(counter->gameObject);
        tr.localScale = {1.1f, 1.1f, 1.1f};
        Tweens::Scale(tr, 1.0f, 0.6f).Delay(0.1f);
    }
    for (;;) {
        t += Time::deltaTime * kSpendCountRate;
        const long long shown = CountUpValue(from, to, std::clamp(t, 0.0, 1.0));
        if (shown <= to) {
            ShowCoins(Balance());
            CardsRefresh();
            co_return;
        }
        ShowCoins(shown);
        co_await NextFrame{};
    }
}
