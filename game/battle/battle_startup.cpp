/*
 * Copies the start-up options into the battle's global flags; an unset skill becomes Expert,
 * replacing any earlier value.
 */
#include "game/battle/battle_startup.h"

#include "game/battle/battle_outcome.h"
#include "game/config/pilot_kinds.h"

namespace BattleStartup {
void Setup(const AppOptions& options) {
    isAutoplay = options.autoplay;
    BattleOutcome::isExitOnResults = options.exitOnResults;
    PilotKinds::skill = options.skill.value_or(PilotKinds::Skill::Expert);
}
}  // namespace BattleStartup
