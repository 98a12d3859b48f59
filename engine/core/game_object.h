#pragma once
// A node of the world: name, tag, layer, active flag, parent and ordered children, a Transform and
// components. Objects are owned by the World; hold a Ref<GameObject> for anything that can outlive one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object_handle.h"
#include "engine/core/transform.h"

class Component;
class GameObject;

namespace component_passes {
// Which of the per-frame passes (FixedUpdate, Update, LateUpdate) a component class overrides, found
// when it is added, so that the world visits only those components in each pass. A class that keeps
// the base's empty hook names Component's own function here; anything else (an override, a hiding or
// overloaded name, an override out of reach) counts as overriding, which only costs a visit.
using Hook = void (Component::*)();
enum : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
template <typename T, typename = void>
struct KeepsFixedUpdate : std::false_type {};
template <typename T>
struct KeepsFixedUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::FixedUpdate), Hook>>>
    : std::true_type {};
template <typename T, typename = void>
struct KeepsUpdate : std::false_type {};
template <typename T>
struct KeepsUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::Update), Hook>>> : std::true_type {};
template <typename T, typename = void>
struct KeepsLateUpdate : std::false_type {};
template <typename T>
struct KeepsLateUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::LateUpdate), Hook>>> : std::true_type {
};
template <typename T>
constexpr uint8_t kOverridden = static_cast<uint8_t>((KeepsFixedUpdate<T>::value ? 0 : kFixedUpdate) |
                                                     (KeepsUpdate<T>::value ? 0 : kUpdate) |
                                                     (KeepsLateUpdate<T>::value ? 0 : kLateUpdate));
}  // namespace component_passes

/// A builder that fills in a fresh, not yet active root ("a copy of the template" is a call).
using Template = std::function<void(GameObject& root)>;
/// Optional step run on the finished copy before it becomes active.
using Configure = std::function<void(GameObject& root)>;

class GameObject {
  public:
    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform{this};

    /// Creates an object; an active one under an active parent (or at the root) is active at once.
    static GameObject* Create(std::string name, GameObject* parent = nullptr, bool active = true);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    /// Activating runs Awake/OnEnable of this object and its children at once, depth first;
    /// deactivating runs OnDisable and stops every routine and delayed call below it.
    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool isDestroyed() const { return destroyed_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    /// Finds a descendant by name (depth first); `path` may be "a/b/c".
    GameObject* FindChild(std::string_view path) const;

    bool CompareTag(std::string_view t) const { return tag == t; }
    ObjectHandle handle() const { return handle_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), component_passes::kOverridden<T>);
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend void Destroy(GameObject*);
    friend void DontDestroyOnLoad(GameObject*);
    friend GameObject* Instantiate(const Template&, GameObject*, const Configure&);
    explicit GameObject(std::string n);
    void Attach(std::unique_ptr<Component> c, uint8_t passes);
    bool ParentChainActive() const;
    void Activate();    // cascade: becomes active in the hierarchy
    void Deactivate();  // cascade: leaves the hierarchy
    void RefreshActivity();

    ObjectHandle handle_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;  ///< being built from a template: held inactive until finished
    bool destroyed_ = false;
    bool persistent_ = false;
};

/// Destroys an object and its children at the end of the frame; until then it is inactive.
/// Destroying an already destroyed object (or null) does nothing.
void Destroy(GameObject* object);
/// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject* object);
/// Builds a copy of a template under `parent`, runs `configure`, then activates it, all in this call.
GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr, const Configure& configure = {});
