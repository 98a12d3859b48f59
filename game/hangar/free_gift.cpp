#include "game/hangar/free_gift.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/store/pref_store.h"
#include "engine/tween/tweens.h"
#include "game/art/cosmetic_random.h"
#include "game/hangar/admob_ad_manager.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/home_ui.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/pending_payment.h"
#include "game/saved/saved_keys.h"

namespace {
constexpr float kOpenSeconds = 0.5f;
constexpr float kPopupDelay = 0.1f;
constexpr float kCloseButtonDelay = 0.4f;
constexpr float kCloseSeconds = 0.5f;
constexpr float kAdPayDelay = 0.2f;

Button* ButtonOn(const Ref<GameObject>& o) {
    GameObject* go = o.get();
    return go ? go->GetComponent<Button>() : nullptr;
}
Button* ButtonOn(const Ref<RectTransform>& rt) {
    RectTransform* r = rt.get();
    return r ? r->gameObject->GetComponent<Button>() : nullptr;
}
}  // namespace

FreeGift::Offer FreeGift::Schedule(int count, float draw, bool isFree) {
    switch (count) {
        case 3:
        case 4:
        case 6:
        case 8:
            return {3000, true};
        case 5:
            return {5000, false};
        case 7:
        case 9:
            return {6000, false};
        default:
            break;
    }
    if (count <= 10) return {3000, isFree};  // 1, 2 and 10 keep the flag as it was
    const bool free = draw > 0.5f;
    return {free ? 3000 : 7000, free};
}

void FreeGift::OnEnable() {
    Instance = this;
    SettingInit();
}

void FreeGift::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // Taken away (the hangar left, the game quit) in the 0.2 s between an earned reward and its payment:
    // pay it now rather than leave it to the next start.
    if (isAdRewardDue_ && GameDataManager::Instance) {
        isAdRewardDue_ = false;
        GameDataManager::Instance->AddCoin(i_coinValue);
        PendingPayment::Clear();
        Log("Coins +{} from the free gift (ad), paid as the hangar closed", i_coinValue);
    }
}

void FreeGift::SettingInit() {
    PrefStore& store = PrefStore::Current();
    const int stored = store.GetInt(SavedKeys::kRewardCount, SavedKeys::kRewardCountDefault);
    // Saturate rather than wrap: a count at the top of the range stays past the schedule's end.
    i_rewardCount = stored < 0 ? 1 : (stored == INT32_MAX ? stored : stored + 1);
    store.SetInt(SavedKeys::kRewardCount, i_rewardCount);
    Coculate();
    if (i_rewardCount >= kFirstShownCount && i_rewardCount <= kLastShownCount) PopupOpen();
}

void FreeGift::Coculate() {
    i_coinValue = 3000;
    // Drawn only where the schedule uses it, and from the hangar's own stream: a battle started after
    // this visit replays the same for the same seed, whatever the gift drew.
    float draw = 0;
    if (i_rewardCount > 10) {
        CosmeticRandom::Scope hangarStream;
        draw = Random::Range(0.f, 1.f);
    }
    const Offer offer = Schedule(i_rewardCount, draw, isFree);
    i_coinValue = offer.coins;
    isFree = offer.isFree;
}

void FreeGift::PopupOpen() {
    if (Label* value = text_coinValue.get()) value->text = FormatN0(static_cast<long long>(i_coinValue));
    RectTransform* popup = rt_popup.get();
    RectTransform* close = rt_btnClose.get();
    if (popup) popup->gameObject->transform.localScale = {0, 0, 0};
    if (close) close->gameObject->transform.localScale = {0, 0, 0};
    if (GameObject* ads = go_btnAds.get()) ads->SetActive(false);
    if (GameObject* free = go_btnFree.get()) free->SetActive(false);
    if (GameObject* shown = (isFree ? go_btnFree : go_btnAds).get()) shown->SetActive(true);
    if (GameObject* group = go_popupGroup.get()) group->SetActive(true);
    SetButtonsInteractable(true);
    isOffered_ = true;
    isAdRewardDue_ = false;
    if (popup) Tweens::Scale(popup->gameObject->transform, 1, kOpenSeconds).Delay(kPopupDelay);
    if (close) Tweens::Scale(close->gameObject->transform, 1, kOpenSeconds).Delay(kCloseButtonDelay);
}

void FreeGift::ClsoePopup() {
    // Whatever closes the popup ends its offer: no button of it takes another press.
    isOffered_ = false;
    SetButtonsInteractable(false);
    if (RectTransform* popup = rt_popup.get()) Tweens::Scale(popup->gameObject->transform, 0, kCloseSeconds);
    if (RectTransform* close = rt_btnClose.get()) {
        Ref<GameObject> group = go_popupGroup;
        Tweens::Scale(close->gameObject->transform, 0, kCloseSeconds).OnComplete([group] {
            if (group) group->SetActive(false);
        });
    } else if (GameObject* group = go_popupGroup.get()) {
        group->SetActive(false);
    }
}

void FreeGift::GetBtnCoinGetFree() {
    if (!isOffered_ || !isFree) return;
    isOffered_ = false;
    HangarSound::Play("btn");
    if (HomeUI* home = HomeUI::Instance) {
        home->GetCoinByINAPP(i_coinValue);
        Log("Coins +{} from the free gift", i_coinValue);
    }
    ClsoePopup();
}

void FreeGift::GetBtnAds() {
    if (!isOffered_ || isFree) return;
    if (Button* ads = ButtonOn(go_btnAds)) ads->interactable = false;
    if (AdmobAdManager* manager = AdmobAdManager::Instance) {
        manager->ShowRewardedAd(0);
        return;
    }
    // No advertising manager in this run: say so instead of leaving the button dead without a word.
    LogWarning("Advertising unavailable: no ad manager");
    if (HomeUI* home = HomeUI::Instance) home->AdsFail();
}

void FreeGift::ClosePopupByAd() {
    // One reward per opening, however many times the SDK reports it.
    if (!isOffered_ || isAdRewardDue_) return;
    isAdRewardDue_ = true;
    // Saved now: the coins follow 0.2 s later, and a crash in between must not lose an earned reward.
    PendingPayment::Save(PaymentSource::FreeGift, i_coinValue);
    Invoke(&FreeGift::AdClosePopup, kAdPayDelay);
}

void FreeGift::AdClosePopup() {
    if (!isAdRewardDue_) return;
    isAdRewardDue_ = false;
    HangarSound::Play("btn");
    if (HomeUI* home = HomeUI::Instance) {
        home->GetCoinByINAPP(i_coinValue);
        Log("Coins +{} from the free gift (ad)", i_coinValue);
    }
    // In the frame that pays, so the coins and the cleared record reach the disk together.
    PendingPayment::Clear();
    ClsoePopup();
}

void FreeGift::SetButtonsInteractable(bool interactable) {
    if (Button* b = ButtonOn(go_btnFree)) b->interactable = interactable;
    if (Button* b = ButtonOn(go_btnAds)) b->interactable = interactable;
    if (Button* b = ButtonOn(rt_btnClose)) b->interactable = interactable;
}
