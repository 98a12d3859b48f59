#pragma once
// The first scene, "Load": wakes the long-lived managers in a fixed order, then shows the logo and opens
// the intro (first run) or the hangar. A reset loads it again: its fresh managers take over Instance and
// read the emptied store.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class Loading : public Component {
  public:
    std::vector<Ref<GameObject>> go_loadOrder;  ///< activated in this order; a missing entry is skipped
    Ref<Image> img_logo;
    bool isIntroOnce = false;

    void OnEnable() override;
    /// Ordered activation, then the read of "isIntroOnce".
    void Load();
    /// Logo for 2 s, fade over 0.6 s, then SceneLoad.
    void LogoAnim();
    void SceneLoad();
};

/// What the first "Load" of a run does besides its own start-up (development flags).
struct LoadSceneStart {
    std::string scene;                   ///< loaded right after the start-up instead of the logo sequence
    std::function<void()> afterStartUp;  ///< runs once the managers have loaded (stage, loadout)
};

/// The folder of saved progress, where the desktop games service keeps its leaderboard. Without one
/// the games-service manager runs with no service (never signed in).
void SetLoadSceneDataFolder(std::string folder);

/// Takes effect at the next "Load" only; a later load (a reset) starts as a normal run does.
void SetLoadSceneStart(LoadSceneStart start);
void RegisterLoadScene();
