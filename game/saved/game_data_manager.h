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

    /// Every change of the balance goes through here: saturating sum, then DataSaveCoin().
    /// Spending passes a negative amount after the caller has compared the price.
    void AddCoin(long long amount);
    /// Trophies change the same way: saturating sum, then DataSaveTrophy().
    void AddTrophy(long long amount);
};
