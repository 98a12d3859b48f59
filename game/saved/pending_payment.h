#pragma once
// A reward the player has collected but that is not in the balance yet. The collection animation pays the
// coins some frames after the press; the press saves the reward here first, so a crash or a kill in
// between loses nothing. The payment adds the coins and clears the record in the same frame, so both reach
// the disk in one commit and a reward is never paid twice. A start that finds a record pays it once.
#include <optional>
#include <string_view>

class GameDataManager;

enum class PaymentSource { Results = 1, Tutorial = 2, FreeGift = 3 };

struct PendingReward {
    PaymentSource source = PaymentSource::Results;
    int coins = 0;
};

namespace PendingPayment {
/// Saves the collected reward (replacing any earlier record).
void Save(PaymentSource source, int coins);
/// Forgets the record; call it in the frame that adds the coins.
void Clear();
/// The saved record, if there is one.
std::optional<PendingReward> Read();
/// Adds a saved reward to the balance, clears the record and logs it.
void PayOnStart(GameDataManager& data);
std::string_view SourceName(PaymentSource source);
}  // namespace PendingPayment
