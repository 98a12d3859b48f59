/*
 * Keeps the object tree and its active state in step, running Awake, OnEnable and OnDisable as
 * that state changes. activeSelf_ is an object's own switch, while activeInHierarchy_ is the
 * result and also needs an active parent; Activate and Deactivate carry a change down the tree.
 * building_ holds an object inactive while a template or scene is being put together, and
 * destroyed_ blocks later activation.
 */
#include "engine/core/game_object.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/delayed_calls.h"
#include "engine/routine/routine_scheduler.h"

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent, bool active) {
    GameObject* o = World::NewObject(std::move(name));
    o->activeSelf_ = active;
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
    } else if (World::buildDepth_ > 0) {
        o->building_ = true;
        World::pendingRoots_.push_back(o->handle_);
    }
    if (o->activeSelf_ && o->ParentChainActive()) o->Activate();
    return o;
}

bool GameObject::ParentChainActive() const {
    if (destroyed_ || building_) return false;
    return parent_ ? parent_->activeInHierarchy_ : true;
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t passes) {
    Component* raw = c.get();
    raw->gameObject = this;
    components_.push_back(std::move(c));
    World::RegisterComponent(raw, passes);
    if (activeInHierarchy_) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have switched the object or component off, or already caused OnEnable through
        // SetEnabled, so all three flags are checked again.
        if (activeInHierarchy_ && raw->enabled_ && !raw->enabledHookRan_) {
            raw->enabledHookRan_ = true;
            raw->OnEnable();
            World::QueueStart(raw);
        }
    }
}

void GameObject::Activate() {
    if (activeInHierarchy_ || destroyed_) return;
    // The flag is set before any hook runs, so a nested call returns at once and hooks already see
    // the object as active.
    activeInHierarchy_ = true;
    // Hooks may add components or children; each is enabled exactly once (the flag guards it).
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (!activeInHierarchy_) return;  // a hook switched us off again
        if (c->enabled_ && !c->enabledHookRan_) {
            c->enabledHookRan_ = true;
            c->OnEnable();
            World::QueueStart(c);
        }
        if (!activeInHierarchy_) return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i];
        if (child->activeSelf_ && !child->building_) child->Activate();
        if (!activeInHierarchy_) return;
    }
}

void GameObject::Deactivate() {
    if (!activeInHierarchy_) return;
    // Cleared first, so StartRoutine and Invoke on this object's components are refused inside
    // OnDisable and cannot leave work behind.
    activeInHierarchy_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        RoutineScheduler::StopAllFor(c);
        DelayedCalls::CancelAllFor(c);
        if (c->enabledHookRan_) {
            c->enabledHookRan_ = false;
            c->OnDisable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Deactivate();
}

void GameObject::RefreshActivity() {
    bool shouldBeActive = activeSelf_ && ParentChainActive();
    if (shouldBeActive && !activeInHierarchy_)
        Activate();
    else if (!shouldBeActive && activeInHierarchy_)
        Deactivate();
}

void GameObject::SetActive(bool value) {
    if (destroyed_) return;
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (building_) return;
    RefreshActivity();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    // Meeting this object on the way up from the new parent means the move would close a loop,
    // which the recursive tree walks would never leave.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            LogWarning("SetParent: {} cannot become a child of its own descendant {}", name, newParent->name);
            return;
        }
    Vector3 worldPos = transform.position();
    float worldRot = transform.rotation();
    Vector3 worldScale = transform.lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        std::erase(siblings, this);
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    persistent_ = persistent_ && parent_ == nullptr;
    if (worldPositionStays) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->transform.lossyScale() : Vector3::One();
        // World scale 2 under a parent of scale 4 becomes local 0.5; a parent scale of 0 gives 0
        // instead of dividing by zero.
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        transform.localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    RefreshActivity();
}

// Each segment before a slash must be a direct child, while the last may lie at any depth: "a/b"
// finds b anywhere below a child a. If several children share the first name, they are tried in
// order. A plain name prefers direct children over deeper ones.
GameObject* GameObject::FindChild(std::string_view path) const {
    std::string_view head = path, rest;
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        head = path.substr(0, slash);
        rest = path.substr(slash + 1);
        for (GameObject* child : children_)
            if (!child->destroyed_ && child->name == head)
                if (GameObject* found = child->FindChild(rest)) return found;
        return nullptr;
    }
    for (GameObject* child : children_)
        if (!child->destroyed_ && child->name == head) return child;
    for (GameObject* child : children_)
        if (!child->destroyed_)
            if (GameObject* found = child->FindChild(head)) return found;
    return nullptr;
}

void Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    // Deactivating comes before marking, so OnDisable hooks run while the objects do not yet count
    // as destroyed.
    object->Deactivate();
    // Mark the whole tree so nothing below can be re-activated before the frame ends (recursively,
    // not with a work list: destroying a pooled or dying object then allocates nothing).
    auto mark = [](auto& self, GameObject* o) -> void {
        o->destroyed_ = true;
        for (GameObject* c : o->children_) self(self, c);
    };
    mark(mark, object);
    World::QueueDestroy(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only roots can persist: SetParent clears persistent_ when a parent is given, so the object
    // is detached first.
    if (object->parent_) object->SetParent(nullptr, true);
    object->persistent_ = true;
}

GameObject* Instantiate(const Template& tmpl, GameObject* parent, const Configure& configure) {
    GameObject* root = World::NewObject("");
    // While this is set the root stays inactive, and so do children created under it, so no Awake
    // runs until the template and configure have both finished.
    root->building_ = true;
    if (parent) {
        root->parent_ = parent;
        parent->children_.push_back(root);
    }
    if (tmpl) tmpl(*root);
    if (configure) configure(*root);
    root->building_ = false;
    if (root->parent_ == nullptr && World::buildDepth_ > 0) {
        // Part of a scene under construction: activates with the scene's other roots.
        root->building_ = true;
        World::pendingRoots_.push_back(root->handle_);
        return root;
    }
    root->RefreshActivity();
    return root;
}
