#pragma once
// Scenes are builders registered by name. A load happens at the end of the frame: every object not
// kept across loads is destroyed, the time scale returns to 1, then the builder runs. What the builder
// creates starts up at once, inside each creating call.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SceneManager {
  public:
    using Builder = std::function<void()>;
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    /// Every registered name, sorted.
    static std::vector<std::string> RegisteredNames();
    /// Schedules a load for the end of this frame; an unknown name is logged and ignored.
    static void LoadScene(std::string_view name);
    /// Loads at once (start-up and tests).
    static void LoadSceneNow(std::string_view name);
    static const std::string& ActiveSceneName() { return active_; }
    /// Every scene loaded since start-up (or the last ClearHistory), in order.
    static const std::vector<std::string>& LoadHistory() { return history_; }
    static void ClearHistory() { history_.clear(); }
    static void ProcessPendingLoad();
    static void ClearPending() { pending_.clear(); }
    static void ClearRegistry();

  private:
    static inline std::string active_;
    static inline std::string pending_;
    static inline std::vector<std::string> history_;
};
