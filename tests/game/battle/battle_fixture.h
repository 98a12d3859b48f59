#pragma once
// A fresh headless world per test with the battle's shared state cleared, and a few builders.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"
#include "game/battle/battle_data.h"
#include "game/battle/battle_outcome.h"

class BattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Time::Reset();
        Random::Seed(1);
        BattleData::Fallback() = {};
        BattleOutcome::i_rank = -1;
        BattleOutcome::isExitOnResults = false;
        Logger::StartCapture();
    }
    void TearDown() override {
        World::Reset();
        Time::Reset();
        Logger::StopCapture();
    }
    static void Step(int frames = 1, float dt = 1 / 60.f) {
        for (int i = 0; i < frames; ++i) World::Frame(dt);
    }
    static void StepSeconds(float seconds, float dt = 1 / 60.f) {
        Step(static_cast<int>(seconds / dt + 0.5f), dt);
    }
};

/// A network whose reachability a test switches.
class FakeNetwork : public INetworkStatus {
  public:
    static inline bool reachable = true;
    bool IsReachable() override { return reachable; }
};
