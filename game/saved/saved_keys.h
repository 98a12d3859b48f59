#pragma once
// Every key of the preference store, with the default a reader gets when the key is absent.
// Indexed keys are the literal immediately followed by the index in decimal digits ("...3", "...12").
#include <string>
#include <string_view>

namespace SavedKeys {
// Economy (GameDataManager).
inline constexpr std::string_view kCoin = "I_coin";
inline constexpr int kCoinDefault = 5000;
inline constexpr std::string_view kTrophy = "I_trophy";
inline constexpr int kTrophyDefault = 0;
inline constexpr std::string_view kAdCount = "i_adCount";
inline constexpr int kAdCountDefault = 0;

// Ship (PlayerDataManager).
inline constexpr std::string_view kPlayerHPLv = "i_playerHPLv";
inline constexpr int kPlayerHPLvDefault = 1;
inline constexpr std::string_view kPlayerAssistLv = "i_playerAssistLv";
inline constexpr int kPlayerAssistLvDefault = 1;
/// + slot: turret type mounted in the slot; -1 = empty.
inline constexpr std::string_view kEquippedType = "i_player_turret_equipped_index";
inline constexpr int kEquippedTypeDefault = -1;
/// + slot: inventory entry mounted in the slot; -1 = empty. Always written together with kEquippedType.
inline constexpr std::string_view kEquippedEntry = "playerTurretEquippedUpgradeDataIndex";
inline constexpr int kEquippedEntryDefault = -1;

// Turret inventory (TurretDataManager).
inline constexpr std::string_view kCountTurret = "i_countTurret";
inline constexpr int kCountTurretDefault = 0;
/// + entry: turret type of the inventory entry; -1 = sold.
inline constexpr std::string_view kTurretType = "i_typeOfTurretIhave";
inline constexpr int kTurretTypeDefault = 0;
/// + entry: level of the inventory entry; -1 = sold. Its default differs by reader.
inline constexpr std::string_view kTurretLevel = "str_turretLevel";
inline constexpr int kTurretLevelLoadDefault = 0;
inline constexpr int kTurretLevelUpgradeDefault = 1;

// Hangar, results, intro.
inline constexpr std::string_view kTutorialFinished = "isTutorialFinished";
inline constexpr bool kTutorialFinishedDefault = false;
inline constexpr std::string_view kDay = "i_day";
inline constexpr int kDayDefault = 1;
inline constexpr std::string_view kPreviousDay = "I_previus_day";
inline constexpr int kPreviousDayDefault = -1;
inline constexpr std::string_view kRewardCount = "i_rewardCount";
inline constexpr int kRewardCountDefault = 0;
inline constexpr std::string_view kRated = "isRated";
inline constexpr bool kRatedDefault = false;
inline constexpr std::string_view kIntroOnce = "isIntroOnce";
inline constexpr bool kIntroOnceDefault = false;

// Sound (SoundManager).
inline constexpr std::string_view kEffectOn = "EffectOn";
inline constexpr bool kEffectOnDefault = true;
inline constexpr std::string_view kBGMOn = "BGMOn";
inline constexpr bool kBGMOnDefault = true;
// The switches beside them (MotionPrefs, DamageNumberPrefs); their defaults belong to their readers.
inline constexpr std::string_view kReducedMotion = "reducedMotion";
inline constexpr std::string_view kDamageNumbers = "damageNumbers";

// A collected reward not yet added to the balance (see pending_payment.h); absent when none.
inline constexpr std::string_view kPendingPaymentCoins = "i_pendingPaymentCoins";
inline constexpr std::string_view kPendingPaymentSource = "i_pendingPaymentSource";

/// An indexed key: the literal followed by the index, no separator, no leading zeros.
inline std::string Indexed(std::string_view literal, int index) {
    std::string key(literal);
    key += std::to_string(index);
    return key;
}
}  // namespace SavedKeys
