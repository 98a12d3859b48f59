#pragma once
// A fresh headless world per test for the demonstration scene: an in-memory store, the intro's
// managers cleared, the screen at a chosen size, every sound request recorded, and a stand-in
// "Upgrade" scene so the script's exit can be seen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/memory_pref_store.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/intro/intro.h"
#include "game/intro/intro_player_move.h"
#include "game/saved/saved_keys.h"
#include "game/scenes/intro_scene.h"
#include "game/services/sound_manager.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/weapon_sounds.h"
#include "tests/support/test_reset.h"

class IntroTest : public ::testing::Test {
  protected:
    static inline std::vector<WeaponSounds::Kind> sounds;
    static constexpr const char* kStart = "Start";

    void SetUp() override {
        FreshScene();
        Random::Seed(3);
        PrefStore::Install(std::make_unique<MemoryPrefStore>());
        sounds.clear();
        WeaponSounds::listener = [](WeaponSounds::Kind k) { sounds.push_back(k); };
        Logger::StartCapture();
    }
    void TearDown() override {
        ClearAll();
        SceneManager::ClearRegistry();
        WeaponSounds::listener = nullptr;
        PrefStore::Install(nullptr);
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
        Logger::StopCapture();
    }
    /// A fresh world in the scene the demonstration is built in; the script's exit leaves it for
    /// a stand-in "Upgrade".
    static void FreshScene() {
        ClearAll();
        SceneManager::Register("Upgrade", [] {});
        SceneManager::Register(kStart, [] {});
        SceneManager::LoadSceneNow(kStart);
    }
    static void ClearAll() {
        ResetEveryStatic();
        Time::Reset();
        Input::Reset();
        EventSystem::Reset();
    }

    static void Step(int frames = 1, float dt = 1 / 60.f) {
        for (int i = 0; i < frames; ++i) World::Frame(dt);
    }
    static void StepSeconds(float seconds, float dt = 1 / 60.f) {
        Step(static_cast<int>(seconds / dt + 0.5f), dt);
    }

    static bool IntroSaved() { return PrefStore::Current().GetBool(SavedKeys::kIntroOnce, false); }
    static int Count(WeaponSounds::Kind kind) {
        int n = 0;
        for (WeaponSounds::Kind k : sounds) n += k == kind;
        return n;
    }
};
