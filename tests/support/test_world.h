#pragma once
// A fresh world for every test: objects, routines, delayed calls, tweens, scenes and time are reset
// before and after each test, and the random source is seeded, so tests never see each other.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs `frames` whole frames of `dt` seconds each.
    static void Step(int frames = 1, float dt = 1 / 60.f);
};

/// Appends "<label>.<Hook>" to a shared list for every lifecycle hook it receives, so a test can
/// compare the order of hooks across objects. An optional action runs inside a hook, after recording.
class HookRecorder : public Component {
  public:
    using Action = std::function<void(HookRecorder&)>;

    HookRecorder(std::vector<std::string>& log, std::string label) : log(log), label(std::move(label)) {}

    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void FixedUpdate() override { Record("FixedUpdate", nullptr); }
    void LateUpdate() override { Record("LateUpdate", nullptr); }
    void OnDisable() override { Record("OnDisable", nullptr); }
    void OnDestroy() override { Record("OnDestroy", nullptr); }

    /// How many times `hook` was recorded for this label.
    int Count(const std::string& hook) const;

    std::vector<std::string>& log;
    std::string label;
    Action onAwake, onEnable, onStart, onUpdate;

  private:
    void Record(const char* hook, const Action& action);
};
