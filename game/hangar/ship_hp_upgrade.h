#pragma once
// The upgrade tab's first row: the ship's hit-point level, the hit points it gives and the price of the
// next level (100 × level + 2000).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

class ShipHPUpgrade : public Component {
  public:
    Ref<Button> btn_upgrade;
    Ref<Label> text_lv, text_HP, text_upgradePrice;

    void OnEnable() override { ButtonUpdate(); }
    /// 100 × the hit-point level + 2000, saturated.
    int upgradePrice() const;
    void ButtonUpdate();
    /// Pays and raises the level when the balance covers the price; refreshes in every case.
    void GetBtnShipUpgrade();
};
