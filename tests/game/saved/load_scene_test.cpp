/*
 * Builds the "Load" scene and checks the managers it starts, the logo it shows and the scene it
 * opens next. The fixture registers the real scene, and tests add empty scenes as places to go.
 * Loading a scene builds its objects at once, while the logo and later scene changes need frames,
 * which StepSeconds supplies. The managers are persistent and are reached through their Instance
 * pointers, so several tests load a scene twice and compare those pointers.
 */
#include "game/scenes/load_scene.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/config/settings.h"
#include "game/hangar/admob_ad_manager.h"
#include "game/saved/game_data_manager.h"
#include "game/services/sound_manager.h"
#include "saved_data_fixture.h"

namespace {
// The start request lives outside the fixture, so it is cleared both before and after each test.
// One left behind would send the next test's "Load" to another scene.
class LoadSceneTest : public SavedDataTest {
  protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        SetLoadSceneStart({});
        RegisterLoadScene();
    }
    void TearDown() override {
        SetLoadSceneStart({});
        SavedDataTest::TearDown();
    }
    // The scene builds nothing. Registering the name is enough for it to be opened and reported as
    // active.
    static void RegisterEmpty(const char* name) {
        SceneManager::Register(name, [] {});
    }
    // Runs whole frames until the summed time reaches the given seconds, so it can pass the mark
    // by up to about a frame. Checks around a timed change need more margin than that.
    static void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) World::Frame(1.0f / 60);
    }
};
}  // namespace

TEST_F(LoadSceneTest, StartsTheManagersWithTheShipBeforeTheInventory) {
    // Slot damage can only be right if the slots were loaded before the inventory.
    store().SetInt("i_countTurret", 1);
    StoreEntry(0, 9, 2);
    // Slot 3 mounts type 9 and points to inventory entry 0, which holds that type at level 2. That
    // pair gives the 85 damage expected below.
    StoreSlot(3, 9, 0);
    SceneManager::LoadSceneNow("Load");

    ASSERT_NE(GameDataManager::Instance, nullptr);
    ASSERT_NE(PlayerDataManager::Instance, nullptr);
    ASSERT_NE(TurretDataManager::Instance, nullptr);
    EXPECT_EQ(TurretDataManager::Instance->f_turretDMG[3], 85.0f);
    EXPECT_EQ(TurretDataManager::Instance->str_turretName, TestTuning().turret.str_turretName);
}

TEST_F(LoadSceneTest, StartsTheSoundManagerWithTheSavedSwitchesAndReadySources) {
    // The sources below are expected to hold clips, so the asset folder must be set before the
    // scene builds the sound manager.
    AudioClips::SetAssetRoot(TA_SOURCE_DIR "/assets");
    // Only the music switch is stored. The effect switch has no key and must come up with its
    // default, on.
    store().SetBool("BGMOn", false);
    RegisterEmpty("Other");
    SceneManager::LoadSceneNow("Load");
    SoundManager* sound = SoundManager::Instance;
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->isBGMOn);
    EXPECT_TRUE(sound->isEffectOn);
    EXPECT_EQ(sound->bgmDic.count("BGM1"), 1u);
    ASSERT_NE(sound->bgmChannel.get(), nullptr);
    EXPECT_FALSE(sound->effectChannel.empty());
    for (AudioSource* source :
         {sound->as_fireNormal.get(), sound->as_fireLazor.get(), sound->as_hit.get(),
          sound->loopPlayLazor.get(), sound->loopPlaySaw.get(), sound->emp.get(), sound->big.get()}) {
        ASSERT_NE(source, nullptr);
        EXPECT_NE(source->clip, nullptr);
    }
    EXPECT_TRUE(sound->loopPlaySaw->loop);
    EXPECT_TRUE(sound->PlayFireNormal());
    SceneManager::LoadSceneNow("Other");
    World::Frame(1.0f / 60);
    EXPECT_EQ(SoundManager::Instance, sound);
}

TEST_F(LoadSceneTest, ManagersSurviveLaterSceneLoads) {
    RegisterEmpty("Other");
    SceneManager::LoadSceneNow("Load");
    GameDataManager* game = GameDataManager::Instance;
    // The chosen stage is not saved, and loading sets it to 0. A 3 that is still there after the
    // scene change therefore shows the same manager, not reloaded.
    game->i_selectLevel = 3;
    SceneManager::LoadSceneNow("Other");
    World::Frame(1.0f / 60);
    EXPECT_EQ(GameDataManager::Instance, game);
    EXPECT_EQ(game->i_selectLevel, 3);
    EXPECT_NE(PlayerDataManager::Instance, nullptr);
    EXPECT_NE(TurretDataManager::Instance, nullptr);
}

TEST_F(LoadSceneTest, ResetThroughLoadGivesFreshManagersWithDefaults) {
    SceneManager::LoadSceneNow("Load");
    GameDataManager* oldGame = GameDataManager::Instance;
    PlayerDataManager* oldPlayer = PlayerDataManager::Instance;
    TurretDataManager* oldTurrets = TurretDataManager::Instance;
    oldGame->AddCoin(10000);
    oldTurrets->BUYNEWTurret(2);
    // Written straight to the store, past the running ship manager, so that the reset has a
    // mounted slot to erase.
    StoreSlot(0, 2, 0);
    oldPlayer->i_playerHPLv = 4;
    oldPlayer->PlayerUpgradeSave();
    store().SetBool("isIntroOnce", true);
    const Ref<GameObject> oldObject = oldGame->gameObject;

    // The erasure must come before the load, because the new managers read the store as they
    // start.
    oldGame->DataReset();
    SceneManager::LoadSceneNow("Load");

    GameDataManager* game = GameDataManager::Instance;
    // Comparing with the old pointers is meaningful because the old objects still exist, so a new
    // manager cannot have reused their address.
    ASSERT_NE(game, oldGame);
    ASSERT_NE(PlayerDataManager::Instance, oldPlayer);
    ASSERT_NE(TurretDataManager::Instance, oldTurrets);
    EXPECT_EQ(game->i_coin, 5000);
    EXPECT_EQ(PlayerDataManager::Instance->i_playerHPLv, 1);
    EXPECT_EQ(PlayerDataManager::Instance->i_player_turret_equipped_index, std::vector<int>(8, -1));
    EXPECT_EQ(TurretDataManager::Instance->i_countTurret, 0);
    EXPECT_FALSE(World::Find("Loading")->GetComponent<Loading>()->isIntroOnce);
    // The old persistent objects live on until exit, without the Instance.
    EXPECT_TRUE(oldObject);
    // The reset erased the store but not this field, which keeps 5000 + 10000.
    EXPECT_EQ(oldGame->i_coin, 15000);
}

TEST_F(LoadSceneTest, MissingLoadOrderEntryIsSkipped) {
    GameObject* a = GameObject::Create("A", nullptr, false);
    GameObject* b = GameObject::Create("B", nullptr, false);
    GameObject* c = GameObject::Create("C", nullptr, false);
    // Created inactive so that the list can be filled before Loading wakes. SetActive below is
    // what starts it.
    GameObject* host = GameObject::Create("Host", nullptr, false);
    auto* loading = host->AddComponent<Loading>();
    // The list ends up with two kinds of gap: an entry that was null from the start and one whose
    // object is destroyed before the host wakes. C comes after both, so its waking shows that
    // neither stopped the walk.
    loading->go_loadOrder = {a, b, nullptr, c};
    Destroy(b);
    World::FlushDestroys();
    host->SetActive(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(c->activeSelf());
}

TEST_F(LoadSceneTest, StartSceneFlagOpensItsSceneOnceAfterTheStartUp) {
    RegisterEmpty("Other");
    bool ran = false;
    // The callback records whether the game manager existed when it ran. It has run by the time
    // LoadSceneNow returns, while the move to "Other" is checked a frame later.
    SetLoadSceneStart({"Other", [&] { ran = GameDataManager::Instance != nullptr; }});
    SceneManager::LoadSceneNow("Load");
    EXPECT_TRUE(ran);
    World::Frame(1.0f / 60);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");

    // A later "Load" (a reset) starts like a normal run: no jump to the flag's scene.
    SceneManager::LoadSceneNow("Load");
    // One second is well short of the logo's 2.6, so a scene change here could come only from the
    // start request.
    StepSeconds(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Load");
}

TEST_F(LoadSceneTest, LogoSequenceOpensTheNextSceneAfterTwoPointSixSeconds) {
    struct Case {
        bool introOnce;
        std::vector<const char*> registered;
        const char* opens;
    };
    // The saved intro flag picks the target: false leads to "Intro", true to "Upgrade". If the
    // target is not registered, the game stays on "Load".
    const Case cases[] = {
        {false, {"Intro", "Upgrade", "Game"}, "Intro"},
        {true, {"Intro", "Upgrade", "Game"}, "Upgrade"},
        {false, {"Game"}, "Load"},  // never straight into a battle
        {true, {}, "Load"},
    };
    for (const Case& c : cases) {
        World::Reset();
        // Scenes registered for one case must not remain for the next, or the rows with missing
        // scenes would find them. Clearing also drops "Load", which is why it is registered again.
        SceneManager::ClearRegistry();
        RegisterLoadScene();
        for (const char* name : c.registered) RegisterEmpty(name);
        store().SetBool("isIntroOnce", c.introOnce);
        SceneManager::LoadSceneNow("Load");
        // 2.5 seconds is just short of the change at 2.6, and the further 0.2 brings the total to
        // 2.7, so the two checks enclose the moment.
        StepSeconds(2.5f);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Load");
        StepSeconds(0.2f);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.opens) << "introOnce " << c.introOnce;
    }
}

// The advertising manager wakes after the games service and stays; a reset's "Load" builds no second one.
TEST_F(LoadSceneTest, OneAdvertisingManagerWakesAfterTheGamesServiceAndOutlivesAReset) {
    RegisterEmpty("Other");
    SceneManager::LoadSceneNow("Load");
    AdmobAdManager* manager = AdmobAdManager::Instance;
    ASSERT_NE(manager, nullptr);
    const std::vector<GameObject*> roots = World::Roots();
    // Gives a root's position in the list. An absent name gives the list's size, so a missing
    // games service fails the comparison below.
    const auto at = [&](const char* name) {
        return std::find_if(roots.begin(), roots.end(), [&](GameObject* o) { return o->name == name; }) -
               roots.begin();
    };
    EXPECT_LT(at("SocialPlatformManager"), at("AdmobAdManager"));
    EXPECT_EQ(manager->rewardedUnitId(), Settings::Current().adRewardedUnitId);
    SceneManager::LoadSceneNow("Load");
    World::Frame(1.0f / 60);
    EXPECT_EQ(AdmobAdManager::Instance, manager);
    int copies = 0;
    // The Instance pointer alone would not reveal a second object, so the roots are counted by
    // name.
    for (GameObject* o : World::Roots()) copies += o->name == "AdmobAdManager" ? 1 : 0;
    EXPECT_EQ(copies, 1);
}

TEST_F(LoadSceneTest, LogoShowsOnItsOwnCanvasAndItsNameFadesWithIt) {
    SceneManager::LoadSceneNow("Load");
    GameObject* root = World::Find("Loading");
    ASSERT_NE(root->GetComponent<Canvas>(), nullptr);
    Image* emblem = root->GetComponent<Loading>()->img_logo.get();
    ASSERT_NE(emblem, nullptr);
    const Label* name = emblem->gameObject->FindChild("LogoTitle")->GetComponent<Label>();
    EXPECT_EQ(name->text, "TURRET ARENA");
    StepSeconds(1);
    EXPECT_TRUE(emblem->gameObject->activeInHierarchy());
    EXPECT_EQ(emblem->color.a, 1);
    EXPECT_EQ(name->color.a, 1);
    // Brings the total to 2.3 seconds, inside the fade: the logo is no longer full and not yet
    // gone before the scene changes at 2.6.
    StepSeconds(1.3f);
    EXPECT_LT(emblem->color.a, 1);
    EXPECT_GT(emblem->color.a, 0);
    EXPECT_EQ(name->color.a, emblem->color.a);
}
