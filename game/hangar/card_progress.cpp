/*
 * Turns the turret manager's lists into card texts and gains, read afresh on each call, so a
 * result follows the inventory as it stands. A LiveCardText calls its source in each LateUpdate
 * and writes the label when the string differs. Attach runs the first pass itself, so the label
 * need not wait for a frame.
 */
#include "game/hangar/card_progress.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/number_format.h"
#include "game/saved/turret_data_manager.h"

namespace CardProgress {
std::string NextLevel(float gain) {
    // The scale sets the decimals: 0.25 × 100 = 25 stays 0.25, while 1.66 × 10 = 16.6 rounds to 17
    // and shows 1.7.
    const float scale = std::fabs(gain) < 1 ? 100.0f : 10.0f;
    const float shown = std::round(gain * scale) / scale;
    std::string text = FormatGeneral(shown);
    text.insert(text.begin(), '+');
    text.append(" next level");
    return text;
}

float TurretGain(int entry) {
    const TurretDataManager* turrets = TurretDataManager::Instance;
    if (!turrets || entry < 0 || static_cast<size_t>(entry) >= turrets->list_BoughtTurretIndex.size())
        return 0;
    // Two lookups: the entry gives a turret type, the type gives its damage step.
    const int type = turrets->list_BoughtTurretIndex[static_cast<size_t>(entry)];
    if (type < 0 || static_cast<size_t>(type) >= turrets->f_addtionalDMGByLevel.size()) return 0;
    return turrets->f_addtionalDMGByLevel[static_cast<size_t>(type)];
}

// The hit points are 95 + 5 × level and the assist damage 2 × level + 8 (the data managers' formulas).
float ShipGain() {
    return 5;
}
float AssistGain() {
    return 2;
}

std::string Owned(int type) {
    const TurretDataManager* turrets = TurretDataManager::Instance;
    // Refusing a negative type here keeps negative list entries from being counted as copies.
    if (!turrets || type < 0) return "NEW";
    const auto& bought = turrets->list_BoughtTurretIndex;
    const auto owned = std::count(bought.begin(), bought.end(), type);
    if (owned == 0) return "NEW";
    std::string text = "Owned \u00d7";
    text.append(std::to_string(owned));
    return text;
}
}  // namespace CardProgress

LiveCardText* LiveCardText::Attach(Label& label, std::function<std::string()> source) {
    auto* live = label.gameObject->AddComponent<LiveCardText>();
    live->label = &label;
    live->source = std::move(source);
    live->LateUpdate();
    return live;
}

void LiveCardText::LateUpdate() {
    Label* shown = label.get();
    // The label can go before this component does, and calling an empty std::function would throw.
    if (!shown || !source) return;
    std::string text = source();
    if (shown->text != text) shown->text = std::move(text);
}
