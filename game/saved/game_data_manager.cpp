/*
 * Keeps the coin, trophy and finished-battle counts in memory next to their stored copies.
 * OnEnable loads them once the instance is registered, and each later change here updates the
 * field and then writes that field's key. DataReset empties the store but leaves the fields as
 * they were, so a save made before the next DataLoad would put an old number back.
 */
#include "game/saved/game_data_manager.h"

#include <climits>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/store/pref_store.h"
#include "game/saved/pending_payment.h"
#include "game/saved/saturated_total.h"
#include "game/saved/saved_keys.h"

void GameDataManager::OnEnable() {
    Instance = this;
    Time::targetFrameRate = 60;
    DataLoad();
    // Has to follow DataLoad: AddCoin adds to i_coin and saves the sum, so paying first would
    // replace the stored balance with the reward alone.
    PendingPayment::PayOnStart(*this);
    Screen::SetNeverSleep(true);
    DontDestroyOnLoad(gameObject);
}

void GameDataManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameDataManager::DataLoad() {
    PrefStore& store = PrefStore::Current();
    i_selectLevel = 0;
    i_coin = store.GetInt(SavedKeys::kCoin, SavedKeys::kCoinDefault);
    i_trophy = store.GetInt(SavedKeys::kTrophy, SavedKeys::kTrophyDefault);
    i_adCount = store.GetInt(SavedKeys::kAdCount, SavedKeys::kAdCountDefault);
}

void GameDataManager::DataSaveCoin() {
    PrefStore::Current().SetInt(SavedKeys::kCoin, i_coin);
}

void GameDataManager::DataSaveTrophy() {
    PrefStore::Current().SetInt(SavedKeys::kTrophy, i_trophy);
}

void GameDataManager::AdCountUp() {
    if (i_adCount < INT_MAX) ++i_adCount;  // a stored INT_MAX would otherwise wrap
    PrefStore::Current().SetInt(SavedKeys::kAdCount, i_adCount);
}

void GameDataManager::DataReset() {
    PrefStore::Current().DeleteAll();
}

void GameDataManager::AddCoin(long long amount) {
    i_coin = SaturatedTotal(i_coin, amount);
    DataSaveCoin();
}

bool GameDataManager::TrySpend(long long price) {
    if (price < 0 || i_coin < price) return false;
    // The cast loses nothing: 0 <= price <= i_coin holds here, so the result lies in 0..i_coin.
    i_coin = static_cast<int>(i_coin - price);
    DataSaveCoin();
    return true;
}
void GameDataManager::AddTrophy(long long amount) {
    i_trophy = SaturatedTotal(i_trophy, amount);
    DataSaveTrophy();
}
