#pragma once
// What the pilot buys between battles, one press at a time, through the hangar's own buttons:
//   1. While the ship has an empty slot and every owned turret is mounted, the best turret it can
//      afford: the dearest store card whose price the balance covers.
//   2. Otherwise the cheapest useful upgrade it can afford: the ship's hit points, the assist weapon,
//      or a mounted turret (an unmounted one adds nothing in battle). Ties go in that order.
//   3. Nothing affordable: shopping is over for this visit.
// Mounting joins the policy with the slot editor; until then a bought turret waits in the inventory and
// the pilot spends on upgrades.
#include <optional>

class Button;
class GameObject;
class TurretButtonManager;

namespace HangarShopping {
enum class Tab { Upgrade, Store };

struct Choice {
    Tab tab;             ///< the tab whose card carries the button
    GameObject* button;  ///< the button to press (a card's or a ship row's)
    GameObject* card;    ///< the card or row holding it, to scroll into view
    int price;
    const char* source;  ///< "buy", "ship", "assist" or "upgrade", for the pilot's coin log
};

/// The next press, or nothing when no rule applies. Store choices need the store tab's cards to be
/// built; a store card that is not built yet gives nothing.
std::optional<Choice> Next(const TurretButtonManager& lists);
}  // namespace HangarShopping
