#pragma once
// What the "Load" scene shows in place of its start-up when saved progress cannot be opened: a short
// explanation and two buttons. Retry opens the store again and, once it opens, starts the run as usual;
// Play without saving starts it from memory with the notice kept on screen.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

class StoreTroubleScreen : public Component {
  public:
    static constexpr const char* kRetryName = "BtnStoreRetry";
    static constexpr const char* kPlayUnsavedName = "BtnPlayWithoutSaving";

    Ref<Label> text_status;

    void GetBtnRetry();
    void GetBtnPlayWithoutSaving();
};

/// Builds the screen on a canvas of its own in the current scene.
void BuildStoreTroubleScreen();
