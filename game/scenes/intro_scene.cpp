#include "game/scenes/intro_scene.h"

#include "engine/core/scene_manager.h"
#include "game/scenes/hangar_scene.h"

namespace IntroScene {
void Register() {
    SceneManager::Register(kName, [] { SceneManager::LoadScene(HangarScene::kName); });
}
}  // namespace IntroScene
