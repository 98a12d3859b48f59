/*
 * Holds one collected reward in two stored keys, source and coins, until it reaches the balance. A
 * coin value of 0 means there is no record, so Clear resets only that key and a leftover source
 * number is harmless. PayOnStart reads the record, adds it through the data manager and then
 * clears it.
 */
#include "game/saved/pending_payment.h"

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/saved_keys.h"

namespace PendingPayment {
void Save(PaymentSource source, int coins) {
    PrefStore& store = PrefStore::Current();
    store.SetInt(SavedKeys::kPendingPaymentSource, static_cast<int>(source));
    store.SetInt(SavedKeys::kPendingPaymentCoins, coins);
}

void Clear() {
    // Written as 0 rather than removed: the store deletes keys only all at once.
    PrefStore& store = PrefStore::Current();
    // Compares first so that clearing an already empty record writes nothing.
    if (store.GetInt(SavedKeys::kPendingPaymentCoins, 0) != 0)
        store.SetInt(SavedKeys::kPendingPaymentCoins, 0);
}

std::optional<PendingReward> Read() {
    PrefStore& store = PrefStore::Current();
    const int coins = store.GetInt(SavedKeys::kPendingPaymentCoins, 0);
    if (coins == 0) return std::nullopt;
    const int source = store.GetInt(SavedKeys::kPendingPaymentSource, 0);
    PendingReward reward;
    reward.coins = coins;
    switch (source) {
        case static_cast<int>(PaymentSource::Tutorial):
            reward.source = PaymentSource::Tutorial;
            break;
        case static_cast<int>(PaymentSource::FreeGift):
            reward.source = PaymentSource::FreeGift;
            break;
        // A missing or unknown number counts as the results screen. The amount is still paid in
        // full, because PayOnStart uses the source only to word its log line.
        default:
            reward.source = PaymentSource::Results;
            break;
    }
    return reward;
}

void PayOnStart(GameDataManager& data) {
    const std::optional<PendingReward> reward = Read();
    if (!reward) return;
    // AddCoin would subtract a negative amount from the balance, so such a record is cleared
    // without being applied.
    if (reward->coins < 0) {
        LogWarning("Pending payment of {} coins from the {} is not a reward; it is dropped", reward->coins,
                   SourceName(reward->source));
        Clear();
        return;
    }
    data.AddCoin(reward->coins);
    Clear();
    Log("Paid {} coins from the {} that were collected but not yet paid when the game last stopped",
        reward->coins, SourceName(reward->source));
}

std::string_view SourceName(PaymentSource source) {
    switch (source) {
        case PaymentSource::Tutorial:
            return "tutorial";
        case PaymentSource::FreeGift:
            return "free gift";
        case PaymentSource::Results:
            break;
    }
    return "results screen";
}
}  // namespace PendingPayment
