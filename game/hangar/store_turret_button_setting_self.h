#pragma once
// The store card of one turret kind: its level-1 damage, the price of one more copy (doubled per copy
// owned), and the buy button. A card it could not afford stays disabled until the store tab is built
// again, even after the balance grows.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class StoreTurretButtonSettingSelf : public Component {
  public:
    /// The card index that is the secret turret's (never built while the store has ten pictures).
    static constexpr int kSecretIndex = 20;

    int i_myIndex = -1;  ///< turret type
    Ref<Image> img_bg;   ///< holder of the preview picture
    Ref<Button> btn_buy;
    Ref<Label> text_Name, text_DMG;
    int i_price = 0;
    bool isPriceSaturated = false;  ///< the price passed the balance's limit: shown, never payable
    Ref<Label> text_buyPrice;

    void PreviewSetting();
    void ButtonUpdate();
    void RemoveThisButton();
    void SecretTurretSetting();
    /// Pays the price when the balance covers it and adds a turret of this kind, then refreshes this card.
    void GetBtnBUYTurret();

  private:
    bool CanAfford() const;
};
