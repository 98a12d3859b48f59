#pragma once
// The upgrade card: one owned turret with its next upgrade's price and the button that pays it.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/hangar/owned_turret_card.h"

class TurretButtonSettingSelf : public OwnedTurretCard {
  public:
    Ref<Button> btn_upgrade;
    Ref<Label> text_upgradePrice;
    Ref<GameObject> go_equipped;

    /// Pays the upgrade price when the balance covers it, raises the level, then refreshes this card.
    void GetBtnUpgrade();

  protected:
    Vector2 PreviewAnchoredPosition() const override { return {1, 1}; }
    void RefreshOwn() override;
    void ShowEquipped(bool equipped) override { Show(go_equipped.get(), equipped); }

  private:
    int UpgradePrice() const;
};
