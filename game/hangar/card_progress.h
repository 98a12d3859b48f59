#pragma once
// What a card adds to show progress: the gain of the next level on the upgrade cards and the ship
// rows ("+1.7 next level"), and how many of a kind the player owns on its store card ("Owned ×2",
// "NEW" for none). A `LiveCardText` keeps its label up to date each frame from its source, so the
// cards' own refreshes stay as they are.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

namespace CardProgress {
/// "+1.7 next level": the gain rounded to one decimal (two under 1, so a small step never reads +0).
std::string NextLevel(float gain);
/// Damage a level adds to inventory entry `entry`'s turret; 0 when the entry is not a turret.
float TurretGain(int entry);
/// Hit points a ship level adds, and damage an assist level adds.
float ShipGain();
float AssistGain();
/// "Owned ×N" for the N copies of kind `type` in the inventory (sold ones do not count); "NEW" for none.
std::string Owned(int type);
}  // namespace CardProgress

class LiveCardText : public Component {
  public:
    Ref<Label> label;
    std::function<std::string()> source;

    /// Puts a LiveCardText on `label`'s object, showing `source` from now on.
    static LiveCardText* Attach(Label& label, std::function<std::string()> source);
    void LateUpdate() override;
};
