// The daily reward of the hangar controller: three gifts, one per hangar visit that falls on another day
// of the month than the last collection, then never again.
#include "engine/core/log.h"
#include "engine/platform/services.h"
#include "engine/store/pref_store.h"
#include "engine/tween/tweens.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/home_ui.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/saved_keys.h"

namespace {
constexpr float kFadeInSeconds = 0.3f;
constexpr float kPopSeconds = 0.5f;
constexpr float kCloseSeconds = 0.3f;
}  // namespace

int HomeUI::DailyCoin(int day) {
    switch (day) {
        case 1:
            return 10000;
        case 2:
            return 25000;
        case 3:
            return 50000;
        default:
            return 0;
    }
}

void HomeUI::Daily() {
    TimeLoad();
}

void HomeUI::TimeLoad() {
    PrefStore& store = PrefStore::Current();
    i_day = store.GetInt(SavedKeys::kDay, SavedKeys::kDayDefault);
    if (i_day > kDailyGifts) return;
    if (i_day < 1) {
        // Out of range (a damaged or hand-edited value): start the sequence again rather than offer nothing.
        LogWarning("Saved '{}' = {} is out of range; the daily reward starts from the first gift",
                   SavedKeys::kDay, i_day);
        i_day = SavedKeys::kDayDefault;
    }
    i_previus_day = store.GetInt(SavedKeys::kPreviousDay, SavedKeys::kPreviousDayDefault);
    time = Platform::Clock().LocalNow();
    // Only the day of the month counts: the 5th of March and the 5th of April are the same day here.
    if (time.tm_mday != i_previus_day) DailyPopupOpen();
}

void HomeUI::DailyPopupOpen() {
    HangarSound::Play("popupopen");
    if (i_day > kDailyGifts) return;
    const int gift = i_day;
    if (Image* fade = img_fade_daily.get()) {
        fade->color = Color(0, 0, 0, 0);
        fade->gameObject->SetActive(true);
        Tweens::Alpha(fade->gameObject, &fade->color, kDailyDimAlpha, kFadeInSeconds);
    }
    if (RectTransform* popup = rt_dailyPopup.get()) {
        popup->gameObject->transform.localScale = {0, 0, 0};
        popup->gameObject->SetActive(true);
        Tweens::Scale(popup->gameObject->transform, 1, kPopSeconds).SetEase(Ease::OutBack);
    }
    for (const Ref<GameObject>& mark : go_dayGot)
        if (GameObject* o = mark.get()) o->SetActive(false);
    i_dailyCoin = DailyCoin(gift);
    for (int i = 0; i < gift - 1 && i < static_cast<int>(go_dayGot.size()); ++i)
        if (GameObject* o = go_dayGot[static_cast<std::size_t>(i)].get()) o->SetActive(true);
    for (std::size_t i = 0; i < go_dayToday.size(); ++i)
        if (GameObject* o = go_dayToday[i].get()) o->SetActive(static_cast<int>(i) == gift - 1);
    if (Button* collect = btn_dailyGot.get()) collect->interactable = true;
    isDailyOffered = true;
}

void HomeUI::GetBtnDailyGot() {
    // One payment per opening: the button stops taking presses at the first, while the popup closes.
    if (!isDailyOffered) return;
    isDailyOffered = false;
    if (Button* collect = btn_dailyGot.get()) collect->interactable = false;

    HangarSound::Play("btn");
    PrefStore& store = PrefStore::Current();
    // The day the hangar opened, not the moment of the press: a gift collected after midnight still
    // counts for the day it was offered on.
    i_previus_day = time.tm_mday;
    store.SetInt(SavedKeys::kPreviousDay, i_previus_day);
    ++i_day;
    store.SetInt(SavedKeys::kDay, i_day);
    if (GameDataManager* data = GameDataManager::Instance) {
        i_prevCoinValue = data->i_coin;
        data->AddCoin(i_dailyCoin);
        Log("Coins +{} from the daily reward", i_dailyCoin);
    }
    StartCoinFly();

    if (Image* fade = img_fade_daily.get()) {
        Ref<GameObject> o = fade->gameObject;
        Tweens::Alpha(fade->gameObject, &fade->color, 0, kCloseSeconds).OnComplete([o] {
            if (o) o->SetActive(false);
        });
    }
    if (RectTransform* popup = rt_dailyPopup.get()) {
        Ref<GameObject> o = popup->gameObject;
        Tweens::Scale(popup->gameObject->transform, 0, kCloseSeconds).OnComplete([o] {
            if (o) o->SetActive(false);
        });
    }
}
