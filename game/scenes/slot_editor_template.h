#pragma once
// The slot editor on the hangar's ship model: a turning holder between the model and its hull, a
// collider, a cover and (after each refit) a turret model or an empty-spot marker on every spot, the
// refitter and the slot selector.
#include <array>

#include "engine/core/game_object.h"
#include "game/saved/turret_type.h"

class TurretChanger;
class TurrretChangeTapUI;

namespace SlotEditorTemplate {
/// Sizes on the model, in the hull's units.
inline constexpr float kModelSize = 0.6f;    ///< a turret model, as in battle
inline constexpr float kMarkerSize = 0.42f;  ///< the empty-spot ring
inline constexpr float kCoverSize = 0.62f;   ///< the selection ring
inline constexpr float kPickRadius = 0.26f;  ///< a spot's collider, at most (see SpotPickRadius)
inline constexpr int kModelOrder = 6;        ///< over the hull
inline constexpr int kCoverOrder = 8;

/// Display-only turret models in type order: the battle's turret pictures with a TurretIndex, and no
/// weapon (a battle turret would start firing or switch its beam on).
std::array<Template, TurretType::kCount> TurretModels();
/// The marker of an empty spot.
void EmptySpot(GameObject& root);
/// Radius of slot `slot`'s collider: kPickRadius, or less where a neighbouring spot is close, so that
/// a press on any spot's centre is that spot's alone.
float SpotPickRadius(int slot);

struct Parts {
    TurretChanger* changer = nullptr;
    TurrretChangeTapUI* selector = nullptr;
};

/// Fits the editor to `ship` (a player ship model, still inactive): the refitter goes under
/// `changerParent`, the selector under `selectorParent` (it shows while that is active).
Parts Attach(GameObject& ship, GameObject* changerParent, GameObject* selectorParent);
}  // namespace SlotEditorTemplate
