// Stand-in bodies until the hangar shell lands.
#include "engine/core/log.h"
#include "game/hangar/home_ui.h"
#include "game/saved/game_data_manager.h"

void HomeUI::OnEnable() {
    Instance = this;
}
void HomeUI::OnDestroy() {
    // The check keeps a newer HomeUI that has already registered itself from being unregistered
    // when the older one goes.
    if (Instance == this) Instance = nullptr;
}
void HomeUI::GetCoinByINAPP(int amount) {
    if (!GameDataManager::Instance) return;
    // Taken before AddCoin so that it keeps the balance from before the grant, the value a
    // count-up starts from.
    i_prevCoinValue = GameDataManager::Instance->i_coin;
    GameDataManager::Instance->AddCoin(amount);
    StartCoinFly();
}
void HomeUI::StartCoinFly() {}
void HomeUI::AdLoading() {
    if (go_adLoading) go_adLoading->SetActive(true);
    Invoke(&HomeUI::AdLoadingClose, 3);
}
void HomeUI::AdLoadingClose() {
    if (go_adLoading) go_adLoading->SetActive(false);
}
void HomeUI::AdloadingFalse() {
    // Takes the loading overlay down before its three seconds are over; the delayed close then
    // just hides it again.
    AdLoadingClose();
    AdsFail();
}
void HomeUI::AdsFail() {
    if (go_adsFail) go_adsFail->SetActive(true);
}
void HomeUI::AdsFailClose() {
    if (go_adsFail) go_adsFail->SetActive(false);
}
