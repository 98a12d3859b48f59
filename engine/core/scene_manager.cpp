#include "engine/core/scene_manager.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace {
// Built on first use, so registering during static initialisation works.
std::map<std::string, SceneManager::Builder, std::less<>>& Registry() {
    static std::map<std::string, SceneManager::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    Registry()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}

void SceneManager::ClearRegistry() {
    Registry().clear();
    ClearHistory();
}

void SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        LogWarning("Scene '{}' is not registered; load ignored", name);
        return;
    }
    pending_ = std::string(name);
}

void SceneManager::LoadSceneNow(std::string_view name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        LogWarning("Scene '{}' is not registered; load ignored", name);
        return;
    }
    pending_.clear();
    World::DestroyNonPersistent();
    Time::timeScale = 1;
    active_ = it->first;
    history_.push_back(active_);
    Builder builder = it->second;  // a builder may re-register scenes
    // Objects the builder creates start up inside their creating call, as everywhere else, so the
    // builder's next line sees them set up.
    builder();
}

void SceneManager::ProcessPendingLoad() {
    if (pending_.empty()) return;
    std::string name;
    // The name moves to a local because LoadSceneNow takes a view and clears pending_, which would
    // spoil a view into it.
    name.swap(pending_);
    LoadSceneNow(name);
}
