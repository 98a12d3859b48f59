#pragma once
// The ship slot the equip cards fill: a cover marks the selected spot, a press on a spot of the ship
// model selects it, and the model turns so that the selected spot faces the same way each time. Lives
// and dies with the hangar scene, active for the whole visit whichever tab or panel is shown; reached
// through Instance. It starts by selecting the highest empty slot, and the selection then lasts until
// a tap or an equip moves it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class TurrretChangeTapUI : public Component {
  public:
    static inline TurrretChangeTapUI* Instance = nullptr;

    static constexpr float kTurnSeconds = 0.3f;

    /// The selection cover of each slot; at most one is active.
    std::vector<Ref<GameObject>> go_cover_selected;
    int i_coverIndex = 0;  ///< the selected slot
    /// The holder under the ship model that turns it.
    Ref<GameObject> tr_rotPlayer;

    /// The model's turn that brings slot `slot` to the chosen side; 0 for the fore and aft slots.
    static float AngleOf(int slot);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// A press anywhere: a press on a spot that no UI element took selects that spot; every press
    /// then re-shows the cover, turns the model and refreshes the cards.
    void LateUpdate() override;

    /// Selects the highest-numbered empty slot; with every slot filled, only refreshes the cards.
    void CoverSelectedOnFirstTime();
    /// Shows the cover on i_coverIndex, turns the model, refreshes the cards.
    void CoverSelectedMove();
    void CoverOffAll();
    void PlayerRotater();
    /// Selects the spot under the primary pointer if it is one of "TurretPos0".."TurretPos7".
    void ColliderTagSearch();

  private:
    static void CardsUpdate();
};
