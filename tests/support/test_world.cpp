/*
 * Resets the process around each test, steps the world by hand and logs lifecycle hooks as text
 * lines that tests can compare or count.
 */
#include "tests/support/test_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "tests/support/test_reset.h"

void WorldTest::SetUp() {
    ResetEveryStatic();
    Random::Seed(1);
}

void WorldTest::TearDown() {
    ResetEveryStatic();
    Logger::StopCapture();
}

void WorldTest::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) World::Frame(dt);
}

int HookRecorder::Count(const std::string& hook) const {
    const std::string line = label + "." + hook;
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

void HookRecorder::Record(const char* hook, const Action& action) {
    // Logged before the action runs, so hooks the action triggers appear after this one.
    log.push_back(label + "." + hook);
    if (action) action(*this);
}
