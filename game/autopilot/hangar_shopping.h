#pragma once
// What the pilot buys between battles, one press at a time, through the hangar's own buttons:
//   1. While the ship has an empty slot and an owned turret waits for one (and the ship model's slot
//      editor is there): mount the first waiting turret in the highest empty slot, selecting that
//      spot on the ship first if another is selected.
//   2. While the ship has an empty slot and every owned turret is mounted, the best turret it can
//      afford: the dearest store card whose price the balance covers.
//   3. Otherwise the cheapest useful upgrade it can afford: the ship's hit points, the assist weapon,
//      or a mounted turret (an unmounted one adds nothing in battle). Ties go in that order.
//   4. Nothing affordable: shopping is over for this visit.
#include <optional>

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
};

/// The next press, or nothing when no rule applies. Store choices need the store tab's cards to be
/// built; a store card that is not built yet gives nothing.
std::optional<Choice> Next(const TurretButtonManager& lists);
}  // namespace HangarShopping
