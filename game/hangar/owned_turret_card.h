#pragma once
// What the three cards of an owned turret (upgrade, sell, equip) share: the inventory entry and type
// they show, the level, name and damage labels, the preview holder, and the equipped test against the
// ship's slots. Each kind adds its own refresh step and its own equipped and not-equipped looks.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class OwnedTurretCard : public Component {
  public:
    int i_myIndex = -1;       ///< inventory entry
    int i_myTurretType = -1;  ///< turret type of that entry
    Ref<Label> text_Level, text_Name, text_DMG;
    Ref<Image> img_bg;  ///< holder of the preview picture

    /// Puts a copy of the type's preview into img_bg, then refreshes.
    void PreviewSetting();
    /// Labels, the kind's own step, then the equipped look.
    void ButtonUpdate();
    void RemoveThisButton();
    /// Equipped exactly when some ship slot holds this card's inventory entry.
    void CheckIfItsEquipped();
    /// The first ship slot that holds this entry, or -1.
    int EquippedSlot() const;

  protected:
    virtual Vector2 PreviewAnchoredPosition() const { return {0, 0}; }
    virtual void RefreshOwn() {}
    virtual void ShowEquipped(bool equipped) = 0;
    static void Show(GameObject* o, bool active) {
        if (o) o->SetActive(active);
    }
};
