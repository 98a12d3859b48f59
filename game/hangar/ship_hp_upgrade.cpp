/*
 * Prices, sells and shows the ship's hit-point level. The price is worked out from the stored
 * level on each call and is never kept, so a press is charged for the level as it stands at that
 * moment. A paid press spends, raises the level, saves and then sets the hit points, and the row
 * is redrawn at the end.
 */
#include "game/hangar/ship_hp_upgrade.h"

#include <algorithm>
#include <climits>

#include "engine/core/number_format.h"
#include "game/hangar/card_text.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/home_ui.h"
#include "game/hangar/turret_changer.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/stored_level.h"
#include "game/saved/turret_data_manager.h"

int ShipHPUpgrade::upgradePrice() const {
    const int stored = PlayerDataManager::Instance ? PlayerDataManager::Instance->i_playerHPLv : 1;
    // Priced from the least valid level at worst: no level makes an upgrade pay the player.
    const long long level = std::max(stored, StoredLevel::kLeastShipLevel);
    // Above the floor, level 30 costs 100 × 30 + 2000 = 5000. The sum is taken in 64 bits because
    // it passes the int range from level 21,474,817 on, where the price stays at INT_MAX.
    return static_cast<int>(std::clamp<long long>(100 * level + 2000, 0, INT_MAX));
}

void ShipHPUpgrade::ButtonUpdate() {
    const PlayerDataManager* player = PlayerDataManager::Instance;
    if (!player) return;
    const int price = upgradePrice();
    if (Label* label = text_upgradePrice.get()) label->text = FormatN0(price);
    if (Label* label = text_lv.get()) label->text = CardText::Level(player->i_playerHPLv);
    if (Label* label = text_HP.get())
        label->text = "HP : " + FormatN0(static_cast<double>(player->f_playerHP));
    if (Button* button = btn_upgrade.get())
        button->interactable = GameDataManager::Instance && GameDataManager::Instance->i_coin >= price;
}

void ShipHPUpgrade::GetBtnShipUpgrade() {
    HangarSound::Play("btn");
    GameDataManager* data = GameDataManager::Instance;
    PlayerDataManager* player = PlayerDataManager::Instance;
    const int price = upgradePrice();
    // TrySpend stands last in the test, so no coins are taken when either manager is missing.
    if (data && player && data->TrySpend(price)) {
        if (HomeUI::Instance) HomeUI::Instance->CoinUse();
        if (player->i_playerHPLv < INT_MAX) player->i_playerHPLv += 1;
        player->PlayerUpgradeSave();
        player->PlayerHPSetting();
    }
    // In every case, paid or not: the preview is refitted, which reloads the turret data too.
    if (TurretChanger::Instance) {
        TurretChanger::Instance->CarrierSetting();
    } else if (TurretDataManager::Instance) {
        TurretDataManager::Instance->TurretDataManagerLoading();
    }
    // Comes after the spend and the new level, because both the next price and the button's state
    // depend on them.
    ButtonUpdate();
}
