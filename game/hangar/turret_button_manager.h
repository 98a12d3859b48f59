#pragma once
// The hangar's turret lists: four tabs (upgrade, store, sell, change), each a scroll view of cards built
// from its card template. Selecting a tab destroys and rebuilds that tab's cards from the current
// inventory; the other tabs keep theirs in their hidden scroll views. Every spend refreshes every card in
// place. The selected tab is the one whose button is not interactable. Also holds the assist row of the
// upgrade tab. Lives and dies with the hangar scene; reached through Instance.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

class ShipHPUpgrade;
class AssistUpgrade;

class TurretButtonManager : public Component {
  public:
    static inline TurretButtonManager* Instance = nullptr;

    /// Gaps of the list layout, canvas units: between cards, above the first upgrade row, and below the
    /// last card.
    static constexpr float kCardGap = 10;
    static constexpr float kUpgradeTopGap = 25;
    static constexpr float kBottomGap = 20;
    /// Rows above the first upgrade card: the ship hit-point and assist rows.
    static constexpr int kShipRows = 2;

    Ref<GameObject> go_upgradeScroll, go_sellScroll, go_storeScroll, go_changeScroll;
    Ref<Button> btn_upgradeTap, btn_storeTap, btn_sellTap, btn_changeTap;
    Template go_upgradeBtn, go_sellBtn, go_storeBtn, go_changeBtn;
    std::vector<Ref<GameObject>> list_btn_turret, list_btn_turretSell, list_btn_store, list_btn_change;
    /// Preview picture of each turret type, in type order; its length is the number of store cards.
    std::vector<Template> img_turret_button;
    Ref<RectTransform> rt_turretScrollParent, rt_turretSellScrollParent, rt_storeTurretScrollParent,
        rt_changeTurretScrollParent;
    Ref<Image> img_btn_upgrade_active, img_btn_upgrade_inactive, img_btn_store_active, img_btn_store_inactive,
        img_btn_sell_active, img_btn_sell_inactive, img_btn_change_active, img_btn_change_inactive;
    Ref<Label> text_assitLv, text_assitDMG, text_assistUpgradePrice;
    Ref<Button> btn_assistUpgrade;
    int i_assistUpgradePrice = 0;
    Ref<ShipHPUpgrade> shipHPupgrade;
    Ref<AssistUpgrade> assistUpgrade;

    void OnEnable() override;
    void OnDestroy() override;

    // Tab buttons (also the tutorial and the sell confirmation).
    void GetBtnUpgrade();
    void GetBtnStore();
    void GetBtnSell();
    void GetBtnChange();
    /// Rebuilds the selected tab; does nothing before the first selection.
    void TapUpdate();
    /// Refreshes every card (hidden tabs included) and both ship rows.
    void ButtonsUpdate();

    void UpgradeButtonSpawn();
    void StoreButtonSpawn();
    void SellButtonSpawn();
    void ChangeButtonSpawn();
    void UpgradeButtonRemove();
    void StoreButtonRemove();
    void SellButtonRemove();
    void ChangeButtonRemove();

    /// Refreshes the assist row (and plays "btn", as every build of the upgrade tab does).
    void AssistLvSetting();
    /// The assist row's upgrade button.
    void AssistLvUP();

    /// 200 × level + 800, saturated.
    static int AssistUpgradePrice(int assistLevel);

  private:
    enum class Tab { Upgrade, Store, Sell, Change };
    struct TabParts {
        Ref<Button>* button;
        Ref<Image>* active;
        Ref<Image>* inactive;
        Ref<GameObject>* scroll;
    };
    TabParts PartsOf(Tab tab);
    void SelectTab(Tab tab);
    void RemoveCards(std::vector<Ref<GameObject>>& cards);
    /// Cards of the owned turrets (upgrade, sell, change): one per unsold entry, in entry order.
    void SpawnOwnedCards(const Template& card, Ref<RectTransform>& content,
                         std::vector<Ref<GameObject>>& cards, int rowsAbove, float topGap);
    static void SetContentHeight(RectTransform& content, float height);
};
