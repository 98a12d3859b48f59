#pragma once
// Coins, trophies, the count of finished battles and the stage of the next battle. Long-lived: made by
// the "Load" scene, kept across loads, reached through Instance. Whoever changes a value assigns it and
// calls the matching save at once.
#include "engine/core/component.h"

class GameDataManager : public Component {
  public:
    static inline GameDataManager* Instance = nullptr;

    int i_adCount = 0;
    int i_coin = 0;
    int i_trophy = 0;
    int i_selectLevel = 0;  ///< stage of the next battle, 1..5; 0 until a stage button sets it

    void OnEnable() override;
    void OnDestroy() override;

    /// Stage to 0, then coins, trophies and battle count from the store. The first activation then pays a
    /// reward that was collected but not yet paid when the last run ended (PendingPayment).
    void DataLoad();
    void DataSaveCoin();
    void DataSaveTrophy();
    void AdCountUp();
    /// Erases every saved key (the caller then reloads "Load").
    void DataReset();

    /// Every grant of coins goes through here: saturating sum, then DataSaveCoin().
    void AddCoin(long long amount);
    /// Every spend goes through here: pays `price` when it is not negative and the balance covers it
    /// (a price of 0 is paid by any balance of 0 or more), then DataSaveCoin(); otherwise changes and
    /// saves nothing. Returns whether it paid; the caller then takes its own steps in its own order.
    bool TrySpend(long long price);
    /// Trophies change the same way: saturating sum, then DataSaveTrophy().
    void AddTrophy(long long amount);
};
