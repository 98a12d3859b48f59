#pragma once
// The sell card: one owned turret with its sale price. Its button opens the hangar's sell confirmation;
// a mounted turret shows an inert "EQUIPPED" face in its place.
#include "engine/core/ref.h"
#include "game/hangar/owned_turret_card.h"

class TurretSellButtonSelfSetting : public OwnedTurretCard {
  public:
    Ref<Label> text_sellPrice;
    Ref<GameObject> go_equipped, go_btn_sell, go_btn_sell_equipped;

    /// Opens the sell confirmation with this card's texts and price; nothing changes until it is confirmed.
    void GetBtnSell();

  protected:
    void RefreshOwn() override;
    void ShowEquipped(bool equipped) override {
        Show(go_equipped.get(), equipped);
        Show(go_btn_sell.get(), !equipped);
        Show(go_btn_sell_equipped.get(), equipped);
    }

  private:
    int SellPrice() const;
};
