#include "game/game_setup.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

std::string GameSetup(const AppOptions& options) {
    SceneManager::Register("Load", [] {});
    return options.scene.empty() ? "Load" : options.scene;
}

std::string GameSummaryLine() {
    return "summary: scene=" + SceneManager::ActiveSceneName() + " frames=" + std::to_string(Time::frameCount);
}

void GameShutdown() {}
