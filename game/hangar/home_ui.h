#pragma once
// Stand-in for the hangar controller while the hangar screen is built elsewhere: only what the turret
// lists call. Replaced by the real controller when the two meet.
#include <string>

#include "engine/core/component.h"
#include "game/hangar/turret_button_manager.h"

class HomeUI : public Component {
  public:
    static inline HomeUI* Instance = nullptr;
    int i_sellIndex = -1;
    int i_sellPrice = 0;
    std::string text_Title, text_Lv, text_DMG;

    void OnEnable() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void CoinUse() {
        if (TurretButtonManager::Instance) TurretButtonManager::Instance->ButtonsUpdate();
    }
    void SellPopupOpen(const std::string& name, const std::string& lv, const std::string& dmg, int price,
                       int index, int /*type*/) {
        text_Title = name;
        text_Lv = lv;
        text_DMG = dmg;
        i_sellPrice = price;
        i_sellIndex = index;
    }
};
