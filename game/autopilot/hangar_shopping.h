#pragma once
// What the pilot buys between battles, one gesture at a time, through the hangar's own buttons. The
// base policy:
//   1. While the ship has an empty slot and an owned turret waits for one (and the ship model's slot
//      editor is there): mount the first waiting turret in the highest empty slot, selecting that
//      spot on the ship first if another is selected.
//   2. While the ship has an empty slot and every owned turret is mounted, the best turret it can
//      afford: the dearest store card whose price the balance covers.
//   3. Otherwise the cheapest useful upgrade it can afford: the ship's hit points, the assist weapon,
//      or a mounted turret (an unmounted one adds nothing in battle). Ties go in that order.
//   4. Nothing affordable: shopping is over for this visit.
// The other policies (pilot_kinds.h) change rule 3: ship takes the hit points whenever it can pay them,
// gun its strongest mounted turret (most damage a hit), even its lowest-level mounted turret (the
// cheaper of equal levels), each falling back to the cheapest upgrade when its favourite is not paid;
// lazy takes the dearest thing it can pay instead of the cheapest.
// An upgrade is held rather than tapped (hold_repeat.h); `KeepHolding` says when the pilot lets go.
#include <optional>

#include "game/config/pilot_kinds.h"

class Button;
class GameObject;
class TurretButtonManager;

namespace HangarShopping {
enum class Tab { Upgrade, Store, Change };

struct Choice {
    Tab tab;             ///< the tab whose card carries the button
    GameObject* button;  ///< the button to press (a card's or a ship row's); null: its card is not built yet
    GameObject* card;    ///< the card or row holding it, to scroll into view
    int price;
    const char* source;  ///< "buy", "ship", "assist", "upgrade" or "equip", for the pilot's coin log
    int spot = -1;       ///< a ship spot to tap before the button (a mount into an unselected slot)
    int level = -1;      ///< the turret's level for a turret upgrade; -1 otherwise

    /// An upgrade (ship, assist or turret): held, not tapped.
    bool isUpgrade() const { return tab == Tab::Upgrade; }
};

/// The next press, or nothing when no rule applies. Store choices need the store tab's cards to be
/// built; a store card that is not built yet gives nothing.
std::optional<Choice> Next(const TurretButtonManager& lists,
                           PilotKinds::Policy policy = PilotKinds::Policy::Base);

/// Whether the pilot holding the upgrade button `held` keeps holding it after a repeat: the button
/// still takes presses and the policy still wants it, or nearly (a held card is let go once another
/// choice has become clearly better: half its price, or for even a level a quarter lower).
bool KeepHolding(const TurretButtonManager& lists, PilotKinds::Policy policy, const GameObject& held);
}  // namespace HangarShopping
