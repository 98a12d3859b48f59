/*
 * Lets callers act on a scene reference without testing it first: ObjectOf turns a reference into
 * its GameObject or null, and the other templates do nothing, or return false or null, when it is
 * null.
 */
#pragma once
// Small null-safe steps the results screen repeats on its scene references.
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/services/sound_manager.h"

namespace EndingUI {
inline void PlayEffect(std::string_view name) {
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect(name);
}

template <typename T>
GameObject* ObjectOf(const Ref<T>& ref) {
    // A GameObject reference already is the object, while a component leads to it through its
    // gameObject member. The choice is made at compile time.
    if constexpr (std::is_same_v<T, GameObject>) {
        return ref.get();
    } else {
        return ref ? ref->gameObject : nullptr;
    }
}

template <typename T>
void SetActive(const Ref<T>& ref, bool active) {
    if (GameObject* o = ObjectOf(ref)) o->SetActive(active);
}

template <typename T>
bool IsActive(const Ref<T>& ref) {
    GameObject* o = ObjectOf(ref);
    return o && o->activeSelf();
}

template <typename T>
void SetScale(const Ref<T>& ref, Vector3 scale) {
    if (GameObject* o = ObjectOf(ref)) o->transform.localScale = scale;
}

template <typename T>
Button* ButtonOf(const Ref<T>& ref) {
    GameObject* o = ObjectOf(ref);
    return o ? o->GetComponent<Button>() : nullptr;
}
}  // namespace EndingUI
