#pragma once
// A fixed set of copies of one template. Get() hands out the first inactive copy (creation order),
// moved and turned before it is activated so its start-up sees its starting place; an object
// returns to the pool by being deactivated. An exhausted pool returns null unless it may grow.
#include <cstddef>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class ObjectPool {
  public:
    ObjectPool() = default;
    /// Builds `size` inactive copies of `tmpl` under `parent` (null: at the root).
    ObjectPool(Template tmpl, std::size_t size, GameObject* parent = nullptr, bool canGrow = false);

    GameObject* Get(Vector3 position, float rotation = 0);
    std::size_t Size() const { return items_.size(); }
    std::size_t ActiveCount() const;
    const std::vector<Ref<GameObject>>& Items() const { return items_; }
    bool canGrow = false;

  private:
    GameObject* MakeCopy();
    Template template_;
    Ref<GameObject> parent_;
    bool hasParent_ = false;
    std::vector<Ref<GameObject>> items_;
};
