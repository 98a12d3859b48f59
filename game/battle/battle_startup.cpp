#include "game/battle/battle_startup.h"

#include "game/battle/battle_outcome.h"

namespace BattleStartup {
void Setup(const AppOptions& options) {
    isAutoplay = options.autoplay;
    BattleOutcome::isExitOnResults = options.exitOnResults;
}
}  // namespace BattleStartup
