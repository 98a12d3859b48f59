/*
 * Keeps copies of a template and hands out the first idle one, placed and activated. A copy is
 * idle while it is inactive, so deactivating an object is what gives it back to the pool.
 */
#include "engine/pool/object_pool.h"

// `hasParent_` records that a parent was given, since a parent that has gone would otherwise look
// like none.
ObjectPool::ObjectPool(Template tmpl, std::size_t size, GameObject* parent, bool grow)
    : canGrow(grow), template_(std::move(tmpl)), parent_(parent), hasParent_(parent != nullptr) {
    items_.reserve(size);
    for (std::size_t i = 0; i < size; ++i) MakeCopy();
}

GameObject* ObjectPool::MakeCopy() {
    GameObject* parent = parent_.get();
    if (hasParent_ && !parent) return nullptr;  // the pool's holder is gone
    GameObject* copy = Instantiate(template_, parent, [](GameObject& root) { root.SetActive(false); });
    items_.emplace_back(copy);
    return copy;
}

GameObject* ObjectPool::Get(Vector3 position, float rotation) {
    for (const Ref<GameObject>& item : items_) {
        GameObject* o = item.get();
        // Copies destroyed elsewhere keep their entry and are passed over.
        if (!o || o->activeSelf() || o->isDestroyed()) continue;
        // Placed before activation, so the object is not active at its old position.
        o->transform.SetPosition(position);
        o->transform.SetRotation(rotation);
        o->SetActive(true);
        return o;
    }
    // A pool that may not grow returns null when all its copies are in use, so callers have to
    // check.
    if (!canGrow) return nullptr;
    GameObject* o = MakeCopy();
    if (!o) return nullptr;
    o->transform.SetPosition(position);
    o->transform.SetRotation(rotation);
    o->SetActive(true);
    return o;
}

std::size_t ObjectPool::ActiveCount() const {
    std::size_t n = 0;
    for (const Ref<GameObject>& item : items_)
        if (GameObject* o = item.get(); o && o->activeSelf()) ++n;
    return n;
}
