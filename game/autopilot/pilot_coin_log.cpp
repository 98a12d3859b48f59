/*
 * Reads the coin balance before and after a press and logs the signed difference under the press's
 * source.
 */
#include "game/autopilot/pilot_coin_log.h"

#include <utility>

#include "engine/core/log.h"
#include "game/saved/game_data_manager.h"

namespace {
long long Balance() {
    return GameDataManager::Instance ? GameDataManager::Instance->i_coin : 0;
}
}  // namespace

void PilotCoinLog::Begin(std::string source) {
    source_ = std::move(source);
    before_ = Balance();
    pending_ = true;
}

void PilotCoinLog::End() {
    // Without a Begin since the last End this does nothing, so it can be called every frame.
    if (!pending_) return;
    pending_ = false;
    const long long change = Balance() - before_;
    if (change != 0) Log("Autopilot coins: {} {:+}", source_, change);
}
