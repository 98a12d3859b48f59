#include "game/hangar/hangar_startup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/hangar_scene.h"
#include "engine/platform/app_quit.h"

namespace HangarStartup {
void Setup(const AppOptions& options) {
    HangarScene::Register();
    isAutoplay = options.autoplay;
    battleLimit = options.battles;
}

int BattlesStarted() {
    const auto& history = SceneManager::LoadHistory();
    return static_cast<int>(std::count(history.begin(), history.end(), GameScene::kName));
}

void HangarShown() {
    if (battleLimit < 0 || BattlesStarted() < battleLimit) return;
    Log("Hangar reached after {} battles; quitting", BattlesStarted());
    App::RequestQuit(0);
}
}  // namespace HangarStartup
