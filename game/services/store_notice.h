#pragma once
// The player's side of a store in trouble: a banner across the upper screen, "Progress cannot be loaded or
// saved right now". A store that is unavailable (it could not be opened and the player chose to play
// without saving, or a read failed later) shows it for the rest of the run; a store that fell behind (a
// failed save, or the browser failing to keep the saved files) shows it for as long as changes are
// waiting to be saved. Built by the "Load" scene once per run and kept across loads; it takes no presses.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class StoreNotice : public Component {
  public:
    static inline StoreNotice* Instance = nullptr;
    static constexpr const char* kText = "Progress cannot be loaded or saved right now";

    Ref<GameObject> go_banner;
    bool isShown = false;

    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
};

/// Builds the notice's canvas and banner, persistent, unless one already lives.
void BuildStoreNotice();
