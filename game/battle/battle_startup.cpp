#include "game/battle/battle_startup.h"

#include <optional>

#include "engine/core/log.h"
#include "game/battle/battle_data.h"
#include "game/battle/battle_outcome.h"
#include "game/scenes/game_scene.h"

namespace BattleStartup {
namespace {
std::optional<int> requestedStage;
}

void Setup(const AppOptions& options) {
    GameScene::Register();
    isAutoplay = options.autoplay;
    BattleOutcome::isExitOnResults = options.exitOnResults;
    requestedStage = options.stage;
    // Until the hangar exists a plain start goes straight into a stage-1 battle.
    if (!requestedStage) requestedStage = 1;
}

void AfterDataLoad() {
    if (!requestedStage) return;
    int stage = *requestedStage;
    if (stage < 1 || stage > 5) {
        Log("--stage {} is outside 1..5; using {}", stage, stage < 1 ? 1 : 5);
        stage = stage < 1 ? 1 : 5;
    }
    BattleData::Fallback().i_selectLevel = stage;
    BattleOutcome::i_stage = stage;
}

std::string SummaryFields() {
    std::string out;
    if (BattleOutcome::i_stage > 0) out += " stage=" + std::to_string(BattleOutcome::i_stage);
    if (BattleOutcome::i_rank > 0) out += " rank=" + std::to_string(BattleOutcome::i_rank);
    return out;
}
}  // namespace BattleStartup
