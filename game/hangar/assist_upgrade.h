#pragma once
// Marks the upgrade tab's assist row. The row's labels and button belong to TurretButtonManager, which
// refreshes them (AssistLvSetting); this refresh is called with every card's and does nothing.
#include "engine/core/component.h"

class AssistUpgrade : public Component {
  public:
    void ButtonUpdate() {}
};
