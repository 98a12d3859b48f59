#pragma once
// Every key the game keeps in the preference store, with its value type: the one list that the tools
// (ta-save) and the replay reader check a key against. Indexed keys take their index in decimal digits
// after the literal, with no leading zeros.
#include <string_view>

#include "game/saved/saved_keys.h"

namespace SavedKeys {
enum class ValueType { Int, Bool };

struct KeyInfo {
    std::string_view literal;
    ValueType type = ValueType::Int;
    bool indexed = false;
};

inline constexpr KeyInfo kTable[] = {
    {kCoin, ValueType::Int},
    {kTrophy, ValueType::Int},
    {kAdCount, ValueType::Int},
    {kPlayerHPLv, ValueType::Int},
    {kPlayerAssistLv, ValueType::Int},
    {kEquippedType, ValueType::Int, true},
    {kEquippedEntry, ValueType::Int, true},
    {kCountTurret, ValueType::Int},
    {kTurretType, ValueType::Int, true},
    {kTurretLevel, ValueType::Int, true},
    {kTutorialFinished, ValueType::Bool},
    {kDay, ValueType::Int},
    {kPreviousDay, ValueType::Int},
    {kRewardCount, ValueType::Int},
    {kRated, ValueType::Bool},
    {kIntroOnce, ValueType::Bool},
    {kEffectOn, ValueType::Bool},
    {kBGMOn, ValueType::Bool},
    {kPendingPaymentCoins, ValueType::Int},
    {kPendingPaymentSource, ValueType::Int},
    {kReducedMotion, ValueType::Bool},
    {kDamageNumbers, ValueType::Bool},
};

/// The table's entry for a stored key, or null when the game has no such key.
constexpr const KeyInfo* FindKey(std::string_view key) {
    for (const KeyInfo& info : kTable) {
        if (!info.indexed) {
            if (key == info.literal) return &info;
            continue;
        }
        if (!key.starts_with(info.literal)) continue;
        const std::string_view index = key.substr(info.literal.size());
        if (index.empty() || index.size() > 9 || (index.size() > 1 && index[0] == '0')) continue;
        if (index.find_first_not_of("0123456789") == std::string_view::npos) return &info;
    }
    return nullptr;
}
}  // namespace SavedKeys
