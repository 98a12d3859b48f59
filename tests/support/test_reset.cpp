#include "tests/support/test_reset.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/app_quit.h"
#include "engine/platform/main_loop_queue.h"
#include "engine/platform/services.h"
#include "game/game_statics.h"

void ResetEveryStatic() {
    // The world first: its OnDestroy hooks may still read the managers they clear.
    World::Reset();
    SceneManager::ClearRegistry();
    ResetGameStatics();
    App::ResetQuit();
    MainLoopQueue::Clear();
    Platform::SetSavedDataBehind(false);
    Logger::Reset();
}
