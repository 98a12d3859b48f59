/*
 * Runs the results screen shown after a battle. Enabling it calls Init, which fixes the player's
 * rank, fills in the rewards, shrinks the elements to nothing, banks the trophies and starts the
 * opening animation. Coins are handled apart from trophies: while isResultWaiting_ is set, Home
 * opens a question about leaving them behind instead of leaving. The back button acts on whichever
 * layer is showing, and most references are tested before use, so a missing element is skipped.
 */
#include "game/results/ending_ui_manager.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/store/pref_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/input.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/config/settings.h"
#include "game/results/ending_ui_helpers.h"
#include "game/results/results_games_service.h"
#include "game/results/reward_table.h"
#include "game/results/rullet_resting.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/services/store_page.h"

using namespace EndingUI;

namespace {
constexpr float kPopSeconds = 0.5f;

template <typename T>
void Pop(const Ref<T>& ref, float delay) {
    // An element that has no object is skipped, so callers can pass references that were never
    // set.
    if (GameObject* o = ObjectOf(ref))
        Tweens::Scale(o->transform, 1, kPopSeconds).Delay(delay).SetEase(Ease::OutBack);
}

void WriteText(const Ref<Label>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

void EndingUIManager::Awake() {
    rtCoinUIList.reserve(kBurstCoins);
}

void EndingUIManager::OnEnable() {
    // Instance is set only after Init returns, so nothing called from Init may count on it
    // pointing here.
    Init();
    Instance = this;
}

void EndingUIManager::OnDisable() {
    PayPendingResult();
}

void EndingUIManager::Update() {
    if (!Input::BackPressedThisFrame()) return;
    // Checked in order of priority, with one press closing one layer: the leave question, then the
    // rate popup, then Home. While none of them is active the press does nothing.
    if (IsActive(go_leaveGroup)) {
        GetBtnLeaveStay();
    } else if (IsActive(go_rateGroup)) {
        RatePopupOff();
    } else if (IsActive(rt_btnHome)) {
        GetBtnHome();
    }
}

void EndingUIManager::OnDestroy() {
    // Another screen may have taken over Instance since; only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

int EndingUIManager::Rank() const {
    // A positive openingRank_ is the stored rank; zero means not taken yet. The live count puts
    // the player behind every surviving enemy: three alive gives rank 4, none or no manager gives
    // 1.
    if (openingRank_ > 0) return openingRank_;
    return (EnemyManager::Instance ? EnemyManager::Instance->i_enemyLiveCount() : 0) + 1;
}

int EndingUIManager::TrohphyRewardValue() const {
    return RewardTable::Trophies(EnemyManager::Instance ? EnemyManager::Instance->i_stage : 0, Rank());
}

int EndingUIManager::CoinRewardValue() const {
    return RewardTable::Coins(EnemyManager::Instance ? EnemyManager::Instance->i_stage : 0, Rank());
}

std::string_view EndingUIManager::str_rankSecondWord(int _rank) {
    return RewardTable::RankSuffix(_rank);
}

void EndingUIManager::Init() {
    SetActive(go_endingPopupGroup, true);
    SetActive(go_leaveGroup, false);
    isBottomAnimationOnce = false;
    isResultWaiting_ = false;
    // The rank is taken once, here: the player's turrets keep firing under the screen, and a rival that
    // dies now must not raise the reward shown or paid.
    openingRank_ = 0;
    // Rank() returns the stored value while it is positive, so without the reset a second opening
    // would keep the rank of the first.
    openingRank_ = Rank();

    GameDataManager* data = GameDataManager::Instance;
    if (data) {
        data->AdCountUp();
    } else {
        LogWarning("EndingUIManager: no GameDataManager, the battle is not counted");
    }

    const int trophies = TrohphyRewardValue();
    const int coins = CoinRewardValue();
    WriteText(text_rewardValueTrophy, std::to_string(trophies));
    WriteText(text_rewardValueCoin, std::to_string(coins));
    WriteText(text_btnRewardCoinValue, std::to_string(coins));
    WriteText(text_btnRewardCoinValueAds, std::to_string(coins));

    const int rank = Rank();
    WriteText(text_rankingValue, std::to_string(rank));
    WriteText(text_rankingSecondText, std::string(str_rankSecondWord(rank)));

    SetActive(img_fade, true);
    if (img_fade) img_fade->color = Color::Clear();

    constexpr Vector3 kZero{0, 0, 0};
    // Everything starts at scale zero so that Pop can grow it to 1. StartAnimation does not pop
    // the ads wheel or its button, so they stay at zero after it.
    SetScale(rt_textRanking, kZero);
    SetScale(text_rankingValue, kZero);
    SetScale(rt_textReward, kZero);
    SetScale(text_rewardValueTrophy, kZero);
    SetScale(text_rewardValueCoin, kZero);
    SetScale(rt_rulletNormal, kZero);
    SetScale(rt_btnNormalRulletStart, kZero);
    SetScale(rt_rulletAds, kZero);
    SetScale(rt_btnAdsRulletStart, kZero);
    // Each wheel rests where its own stream puts it, so a spin can land on any quarter.
    const RulletResting::Angles resting = RulletResting::For(RulletResting::BattleStartState());
    if (rt_rulletNormal) rt_rulletNormal->transform().SetLocalRotation(resting.normal);
    if (rt_rulletAds) rt_rulletAds->transform().SetLocalRotation(resting.ads);

    // Trophies are banked before any animation, so leaving at once still keeps them.
    if (data) {
        data->AddTrophy(trophies);
    }
    // Reports i_trophy, so it has to follow the award above.
    LeaderboardUpload();
    StartAnimation();

    isRated = PrefStore::Current().GetBool(SavedKeys::kRated, SavedKeys::kRatedDefault);
    // The count must exceed the limit, not just reach it, and without a data manager the prompt
    // never appears.
    if (data && data->i_adCount > kBattlesBeforeRatePrompt && !isRated) RatePopupOn();
}

void EndingUIManager::LeaderboardUpload() {
    // The service hooks may be unset, so each is tested before it is called. Without a login, a
    // data manager or a report hook the upload is skipped silently.
    if (!ResultsGamesService::isLogIn || !ResultsGamesService::isLogIn()) return;
    if (!GameDataManager::Instance || !ResultsGamesService::LeaderBoardReport) return;
    ResultsGamesService::LeaderBoardReport(GameDataManager::Instance->i_trophy, 0);
}

void EndingUIManager::StartAnimation() {
    if (img_fade) Tweens::Alpha(img_fade->gameObject, &img_fade->color, 0.8f, 0.5f);
    // The delays all count from this call, so the pops overlap: the ranking grows from 0.3 to 0.8
    // s, and the start button comes last, ending at 1.2 + 0.5 = 1.7 s.
    Pop(rt_textRanking, 0.3f);
    Pop(text_rankingValue, 0.3f);
    Pop(rt_textReward, 0.5f);
    Pop(text_rewardValueCoin, 0.6f);
    Pop(text_rewardValueTrophy, 0.6f);
    Pop(rt_rulletNormal, 0.8f);
    Pop(rt_btnNormalRulletStart, 1.2f);
}

void EndingUIManager::ButtonAnimation() {
    isBottomAnimationOnce = true;
    if (rt_btnNormalRulletStart) {
        Tweens::Jump(rt_btnNormalRulletStart->gameObject, &rt_btnNormalRulletStart->anchoredPosition,
                     {0, 121}, 20, 15, 10);
    }
}

void EndingUIManager::BottomAnimation() {
    isBottomAnimationOnce = true;
    const Ref<RectTransform>* buttons[] = {&rt_btnRanking, &rt_btnHome, &rt_btnRate};
    float delay = 0;
    for (const Ref<RectTransform>* button : buttons) {
        if (RectTransform* rt = button->get()) {
            rt->gameObject->SetActive(true);
            // Only the height changes; each button keeps its own x.
            Tweens::Vec2(rt->gameObject, &rt->anchoredPosition, {rt->anchoredPosition.x, kBottomButtonY},
                         0.5f)
                .Delay(delay)
                .SetEase(Ease::OutBack);
        }
        // Grows even for a missing button, so the others keep their starts at 0, 0.2 and 0.4 s.
        delay += 0.2f;
    }
}

void EndingUIManager::GetBtnHome() {
    if (isResultWaiting_) {
        LeaveQuestionOn();
        return;
    }
    if (InGameUIMgr::Instance) InGameUIMgr::Instance->GetBtnHome();
}

void EndingUIManager::LeaveQuestionOn() {
    // A second Home press while the question is up must not replay the sound or restart the pop.
    if (IsActive(go_leaveGroup)) return;
    PlayEffect("popupopen");
    WriteText(text_leaveQuestion, fmt::format("Leave without collecting\n{} coins?",
                                              FormatN0(static_cast<long long>(resultCoinValue))));
    SetActive(go_leaveGroup, true);
    if (rt_leavePopup) {
        rt_leavePopup->transform().localScale = {0, 0, 0};
        Tweens::Scale(rt_leavePopup->transform(), 1, 0.3f).SetEase(Ease::OutBack);
    }
}

void EndingUIManager::GetBtnLeaveStay() {
    PlayEffect("btn");
    if (!rt_leavePopup) {
        SetActive(go_leaveGroup, false);
        return;
    }
    // The callback holds its own copy of the reference and not `this`. The group is hidden only
    // when the shrink ends, or the animation would not be seen.
    Ref<GameObject> group = go_leaveGroup;
    Tweens::Scale(rt_leavePopup->transform(), 0, 0.2f).OnComplete([group] { SetActive(group, false); });
}

void EndingUIManager::GetBtnLeaveConfirm() {
    // Asked once: the player chose to leave, and the result is left unpaid.
    isResultWaiting_ = false;
    SetActive(go_leaveGroup, false);
    // Goes straight to the battle UI and not through this class's GetBtnHome, which is where the
    // question is asked.
    if (InGameUIMgr::Instance) InGameUIMgr::Instance->GetBtnHome();
}

void EndingUIManager::GetBtnRanking() {
    if (ResultsGamesService::ShowLeaderBoard) ResultsGamesService::ShowLeaderBoard();
}

void EndingUIManager::RatePopupOn() {
    SetActive(go_rateGroup, true);
    if (rt_ratePopup) {
        rt_ratePopup->transform().localScale = {0, 0, 0};
        Tweens::Scale(rt_ratePopup->transform(), 1, 0.5f).SetEase(Ease::OutBack);
    }
}

void EndingUIManager::RatePopupOff() {
    // With no popup to shrink there is no animation to wait for, so the group is hidden at once.
    if (!rt_ratePopup) {
        SetActive(go_rateGroup, false);
        return;
    }
    Ref<GameObject> group = go_rateGroup;
    Tweens::Scale(rt_ratePopup->transform(), 0, 0.3f).OnComplete([group] { SetActive(group, false); });
}

void EndingUIManager::GetBtnRateBtn() {
    PlayEffect("normal_button");
    // Stored when the button is pressed, whatever the player then does in the store; Init reads it
    // and stops prompting.
    PrefStore::Current().SetBool(SavedKeys::kRated, true);
    StorePage::Open(Settings::Current().storePageUrl);
    // The button can be pressed without the popup open, and then there is nothing to shrink.
    if (IsActive(go_rateGroup)) RatePopupOff();
}
