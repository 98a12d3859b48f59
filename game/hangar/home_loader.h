#pragma once
// Gives a scene the ordered start-up of its objects: on activation, each entry of orderList that is
// present and not active itself is activated, in list order.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class HomeLoader : public Component {
  public:
    std::vector<Ref<GameObject>> orderList;

    void OnEnable() override;
};
