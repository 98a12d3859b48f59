#pragma once
// The lock cover of a stage card: while it shows, the card's play mark is hidden, so a locked stage
// never looks playable.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class StageLockCover : public Component {
  public:
    Ref<GameObject> go_playMark;

    void OnEnable() override { ShowPlay(false); }
    void OnDisable() override { ShowPlay(true); }

  private:
    void ShowPlay(bool shown) {
        if (GameObject* mark = go_playMark.get()) mark->SetActive(shown);
    }
};
