/*
 * Shows one turret kind for sale and carries out the purchase. ButtonUpdate derives the price from
 * the copies in the inventory and leaves it in i_price and isPriceSaturated; the affordability
 * test and the purchase both use these stored values, so a refresh has to come before them.
 * PreviewSetting makes the first refresh, and each press ends with another that prices the next
 * copy.
 */
#include "game/hangar/store_turret_button_setting_self.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "game/hangar/card_text.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/home_ui.h"
#include "game/hangar/store_price.h"
#include "game/hangar/turret_preview.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/turret_data_manager.h"

void StoreTurretButtonSettingSelf::PreviewSetting() {
    TurretPreview::AddTo(img_bg.get(), i_myIndex, {0, 0});
    ButtonUpdate();
}

void StoreTurretButtonSettingSelf::ButtonUpdate() {
    // Tested before the range check, so the secret card's index is not reported as an unknown
    // turret type.
    if (i_myIndex == kSecretIndex) {
        SecretTurretSetting();
        return;
    }
    const TurretDataManager* turrets = TurretDataManager::Instance;
    const auto type = static_cast<size_t>(i_myIndex);
    if (!turrets || i_myIndex < 0 || type >= turrets->i_turretBuyPrice.size() ||
        type >= turrets->str_turretName.size() || type >= turrets->f_defaultDMG.size() ||
        type >= turrets->f_reloadTime.size()) {
        LogWarning("Store card: {} is not a turret type; the card is left as it was", i_myIndex);
        return;
    }
    // With a base price of 500 and three copies in the list, the price is 500 × 2 × 2 × 2 = 4000.
    const auto owned = static_cast<int>(std::count(turrets->list_BoughtTurretIndex.begin(),
                                                   turrets->list_BoughtTurretIndex.end(), i_myIndex));
    const StorePrice price = StoreTurretPrice(turrets->i_turretBuyPrice[type], owned);
    // The flag is kept beside the value because a capped price equals INT_MAX, and a balance of
    // exactly INT_MAX would pass a plain comparison.
    i_price = price.value;
    isPriceSaturated = price.saturated;
    if (Label* name = text_Name.get()) name->text = turrets->str_turretName[type];
    if (Label* dmg = text_DMG.get())
        dmg->text = CardText::Damage(turrets->f_defaultDMG[type], turrets->f_reloadTime[type]);
    if (Label* label = text_buyPrice.get()) label->text = FormatN0(i_price);
    if (!CanAfford())
        if (Button* button = btn_buy.get()) button->interactable = false;
}

void StoreTurretButtonSettingSelf::RemoveThisButton() {
    Destroy(gameObject);
}

// Leaves i_price alone, so it is the index test in GetBtnBUYTurret, not the price, that keeps this
// card from being bought.
void StoreTurretButtonSettingSelf::SecretTurretSetting() {
    if (Button* button = btn_buy.get()) button->interactable = false;
    if (Label* name = text_Name.get()) name->text = "Secret Turret";
    if (Label* dmg = text_DMG.get()) dmg->text = "??????";
    if (Label* label = text_buyPrice.get()) label->text = "???";
}

bool StoreTurretButtonSettingSelf::CanAfford() const {
    const GameDataManager* data = GameDataManager::Instance;
    return data && StorePrice{i_price, isPriceSaturated}.AffordableWith(data->i_coin);
}

void StoreTurretButtonSettingSelf::GetBtnBUYTurret() {
    HangarSound::Play("btn");
    Log("My Index = {}  My Price = {}", i_myIndex, i_price);
    GameDataManager* data = GameDataManager::Instance;
    TurretDataManager* turrets = TurretDataManager::Instance;
    // TrySpend takes the coins and so comes last, after each test that can refuse. CanAfford is
    // still needed before it, since TrySpend is given the amount without the saturated flag.
    if (data && turrets && i_myIndex != kSecretIndex && CanAfford() && data->TrySpend(i_price)) {
        if (HomeUI::Instance) HomeUI::Instance->CoinUse();
        Log("GET BTN INDEX =={}", i_myIndex);
        turrets->BUYNEWTurret(i_myIndex);
    }
    ButtonUpdate();
}
