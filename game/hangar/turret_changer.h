#pragma once
// Keeps the hangar's ship model in step with the saved slots: every refit destroys what sits on the
// eight turret spots and puts on each either the mounted turret's model or an empty-spot marker, then
// reloads the turret data that depend on the slots. Lives and dies with the hangar scene; reached
// through Instance.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class TurretChanger : public Component {
  public:
    static inline TurretChanger* Instance = nullptr;

    static constexpr float kSettingDelay = 0.1f;
    /// The layer of the ship model's spot colliders; spot queries look at this layer only, so the hull
    /// and the assist blade above a spot never hide it.
    static constexpr int kSpotLayer = 8;
    static constexpr uint32_t kSpotLayerMask = 1u << kSpotLayer;

    int i_grabIndex = -1;  ///< turret type CarrierDataSetting writes
    int i_grabIndex_remove = -1;
    int i_grabUpgradeIndex = -1;  ///< inventory entry CarrierDataSetting writes
    int i_grabIndex_remove_upgade = -1;
    int i_turretPositionIndex = -1;
    /// What the last refit put on the spots, one per slot.
    std::vector<Ref<GameObject>> list_goEquippedTurret;
    /// The ship model's turret spots; entry i is slot i.
    std::vector<Ref<GameObject>> tr_turretPos;
    Template go_emptySpot;
    /// Display model of each turret type, in type order.
    std::vector<Template> go_turret;

    void OnEnable() override;
    void OnDestroy() override;

    /// Set-up, 0.1 s after activation: the grab fields to -1, then a refit.
    void Setting();
    /// Rebuilds every spot from the slot arrays, then reloads the turret data.
    void CarrierSetting();
    /// Writes i_grabIndex and i_grabUpgradeIndex into slot `spotIndex`, in memory and in the store.
    void CarrierDataSetting(int spotIndex);
    /// The spot under the primary pointer: 0..7 for "TurretPos0".."TurretPos7", 8 and 9 for
    /// "FlightPos0" and "FlightPos1", -1 for anything else or nothing. Logs the result.
    int ColliderTagSearch();

    /// The slot number a spot tag names ("TurretPos3" → 3), or -1.
    static int SpotOfTag(std::string_view tag);
    /// The tag the collider on the spot layer under `screenPoint` carries, or empty.
    static std::string SpotTagAt(Vector2 screenPoint);
};
