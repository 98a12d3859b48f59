// Scene loading: at the end of the frame, what survives, time scale, unknown names, builders.
#include "engine/core/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tests/support/test_world.h"

using Lines = std::vector<std::string>;

namespace {
// Asks for a scene load from its Update once, then records whether it still gets LateUpdate.
class Loader : public Component {
  public:
    // Keeps a reference to the log, so that its lines remain readable after the component has been
    // destroyed with its scene.
    Loader(Lines& log, std::string scene) : log(log), scene(std::move(scene)) {}
    void Update() override {
        // An empty name means that the request has been made or that there was none.
        if (scene.empty()) return;
        SceneManager::LoadScene(scene);
        // Clearing the name makes the request happen once, even if the loader lives on, as it does
        // when the scene is unknown.
        scene.clear();
        log.push_back("asked");
    }
    void LateUpdate() override { log.push_back("LateUpdate"); }
    void OnDisable() override { log.push_back("OnDisable"); }
    void OnDestroy() override { log.push_back("OnDestroy"); }
    Lines& log;
    std::string scene;
};
}  // namespace

class Scenes : public WorldTest {
  protected:
    Lines log;
    int arenaBuilds = 0;
    // Runs before each test, so the builder's captured fixture, and with it the arenaBuilds it
    // counts in, is the one of the current test.
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::Register("Arena", [this] {
            ++arenaBuilds;
            GameObject::Create("arena floor");
        });
    }
};

// Follows one load requested in mid-frame. The loader still gets its LateUpdate in that frame, and
// only then is its object torn down and the new scene built.
TEST_F(Scenes, LoadAtEndOfFrameDestroysTheNonPersistentKeepsThePersistentAndResetsTimeScale) {
    GameObject* level = GameObject::Create("level");
    GameObject* levelChild = GameObject::Create("level child", level);
    level->AddComponent<Loader>(log, "Arena");
    GameObject* music = GameObject::Create("music");
    GameObject* musicChild = GameObject::Create("music child", music);
    DontDestroyOnLoad(music);
    // Created under a child of the level, so it would die with the level if DontDestroyOnLoad left
    // it in place.
    GameObject* nested = GameObject::Create("nested", levelChild);
    DontDestroyOnLoad(nested);  // a child is lifted to the root to be kept
    Ref<GameObject> levelRef = level, levelChildRef = levelChild, musicRef = music,
                    musicChildRef = musicChild, nestedRef = nested;
    // A slowed clock set by the old scene must not carry over; the check after the load expects 1.
    Time::timeScale = 0.25f;

    Step();
    EXPECT_EQ(log, (Lines{"asked", "LateUpdate", "OnDisable", "OnDestroy"}))
        << "the load waits for the end of the frame";
    EXPECT_EQ(arenaBuilds, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Arena");
    EXPECT_FALSE(levelRef);
    EXPECT_FALSE(levelChildRef);
    EXPECT_TRUE(musicRef);
    EXPECT_TRUE(musicChildRef);
    EXPECT_TRUE(nestedRef);
    EXPECT_EQ(nested->parent(), nullptr);
    EXPECT_NE(World::Find("arena floor"), nullptr);
    EXPECT_EQ(Time::timeScale, 1.0f);

    // This variant loads within the call, so no Step is needed before the checks. The first arena
    // floor goes like any other object that was not kept, which is why only one floor is counted.
    SceneManager::LoadSceneNow("Arena");
    EXPECT_EQ(arenaBuilds, 2);
    EXPECT_TRUE(musicRef) << "kept across every later load";
    EXPECT_EQ(World::ObjectCount(), 4u) << "music, its child, nested, and the new floor";
}

// Tries both ways to load. In each the current objects must stay alive, since the name has to be
// checked before anything is destroyed.
TEST_F(Scenes, AnUnknownNameIsLoggedAndIgnored) {
    Logger::StartCapture();
    GameObject* level = GameObject::Create("level");
    level->AddComponent<Loader>(log, "Nowhere");
    Ref<GameObject> levelRef = level;
    Step(2);
    EXPECT_TRUE(levelRef);
    EXPECT_TRUE(Logger::CapturedContains("Scene 'Nowhere' is not registered; load ignored"));
    SceneManager::LoadSceneNow("Nowhere either");
    EXPECT_TRUE(levelRef);
    EXPECT_TRUE(Logger::CapturedContains("Scene 'Nowhere either' is not registered; load ignored"));
}

TEST_F(Scenes, ABuildersObjectsAreSetUpOnTheNextLineOfTheBuilder) {
    Lines seen;
    // Capturing the local by reference works because LoadSceneNow runs the builder before it
    // returns.
    SceneManager::Register("Menu", [this, &seen] {
        GameObject* copy =
            Instantiate([this](GameObject& root) { root.AddComponent<HookRecorder>(log, "menu"); });
        seen.push_back(copy->activeInHierarchy() ? "active" : "inactive");
        // The last log line being OnEnable shows that start-up had finished when Instantiate
        // returned, inside the running builder.
        seen.push_back(log.empty() ? "no start-up" : log.back());
    });
    SceneManager::LoadSceneNow("Menu");
    EXPECT_EQ(seen, (Lines{"active", "menu.OnEnable"}));
}

// The trigger sits in the middle of the update list, with 200 recorders ahead of it and 50 behind.
// The keeper comes last, so it gets its Update only if the walk continues correctly after the
// load.
TEST_F(Scenes, LoadSceneNowFromAnUpdateLeavesTheRestOfThePassSound) {
    // Many objects, so that destroying them would compact the update list while it is being walked.
    for (int i = 0; i < 200; ++i)
        GameObject::Create("crowd " + std::to_string(i))->AddComponent<HookRecorder>(log, "c");
    GameObject* trigger = GameObject::Create("trigger");
    auto* r = trigger->AddComponent<HookRecorder>(log, "trigger");
    // Destroys the scene that holds the very component whose Update is running.
    r->onUpdate = [](HookRecorder&) { SceneManager::LoadSceneNow("Arena"); };
    for (int i = 0; i < 50; ++i)
        GameObject::Create("late " + std::to_string(i))->AddComponent<HookRecorder>(log, "l");
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    auto* kept = keeper->AddComponent<HookRecorder>(log, "keeper");
    Step(2);
    // The trigger dies in the first load, so the second frame must not load again.
    EXPECT_EQ(arenaBuilds, 1);
    EXPECT_EQ(World::ObjectCount(), 2u) << "the keeper and the new floor";
    // One Update for each of the two frames: a walk upset by the load would skip the keeper or
    // visit it twice.
    EXPECT_EQ(kept->Count("Update"), 2) << "a survivor later in the list still gets this frame's Update";
    EXPECT_EQ(kept->Count("LateUpdate"), 2);
}
