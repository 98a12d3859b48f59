/*
 * Shows what the next upgrade of one owned turret costs and takes the payment for it. UpgradePrice
 * serves both the refresh and the press, so the label, the button state and the charge all come
 * from the same list entry.
 */
#include "game/hangar/turret_button_setting_self.h"

#include <climits>

#include "engine/core/number_format.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/home_ui.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/turret_data_manager.h"

int TurretButtonSettingSelf::UpgradePrice() const {
    const TurretDataManager* turrets = TurretDataManager::Instance;
    // Without a price to read, INT_MAX stands in, which keeps the button dead for every balance
    // below it.
    if (!turrets || i_myIndex < 0 ||
        static_cast<size_t>(i_myIndex) >= turrets->list_TurretUpgradePrice.size())
        return INT_MAX;
    return turrets->list_TurretUpgradePrice[static_cast<size_t>(i_myIndex)];
}

void TurretButtonSettingSelf::RefreshOwn() {
    const int price = UpgradePrice();
    if (Label* label = text_upgradePrice.get()) label->text = FormatN0(price);
    if (Button* button = btn_upgrade.get())
        button->interactable = GameDataManager::Instance && GameDataManager::Instance->i_coin >= price;
}

void TurretButtonSettingSelf::GetBtnUpgrade() {
    HangarSound::Play("btn");
    GameDataManager* data = GameDataManager::Instance;
    TurretDataManager* turrets = TurretDataManager::Instance;
    const int price = UpgradePrice();
    if (data && turrets && data->TrySpend(price)) {
        if (HomeUI::Instance) HomeUI::Instance->CoinUse();
        turrets->UpgradeTurret(i_myIndex);
    }
    // Reached after a refused payment too, so a stale button state is put right.
    ButtonUpdate();
}
