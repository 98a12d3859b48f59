// The hangar's screen flow: stage locks, the panel switch with the ship preview, the preview's hangar
// look, the battle start and the objects that must start once per visit.
#include "engine/physics/collider.h"
#include "engine/ui/ui_geometry.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/battle/pause.h"
#include "game/battle/pause_menu_template.h"
#include "game/battle/player_move_manager.h"
#include "game/hangar/stage_locks.h"
#include "game/scenes/game_scene.h"
#include "hangar_fixture.h"

namespace {
// Each lock is probed one trophy below its price and exactly on it (4 and 5, 29 and 30, 99 and
// 100, 199 and 200), so a comparison that is off by one fails. With 30 trophies `open` is true,
// true, false, false: the first two padlocks must be hidden and their buttons take clicks.
TEST_F(HangarTest, StageLocksOpenByTrophies) {
    struct Case {
        int trophies;
        std::array<bool, 4> open;
    };
    const Case cases[] = {
        {0, {false, false, false, false}}, {4, {false, false, false, false}},
        {5, {true, false, false, false}},  {29, {true, false, false, false}},
        {30, {true, true, false, false}},  {99, {true, true, false, false}},
        {100, {true, true, true, false}},  {199, {true, true, true, false}},
        {200, {true, true, true, true}},   {100000, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trophies);
        // Every case gets a new world, and the count is stored before the hangar opens, because
        // the locks are judged on the saved trophies.
        World::Reset();
        store().SetInt(SavedKeys::kTrophy, c.trophies);
        OpenHangar();
        home->GetBtnSelect();  // the stage panel shows
        // Fatal on purpose: the loop below indexes four entries, and a shorter list would be read
        // past its end.
        ASSERT_EQ(home->go_selectLock.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(home->go_selectLock[i]->activeSelf(), !c.open[i]) << "lock " << i;
            EXPECT_EQ(home->btn_SelectLock[i]->interactable, c.open[i]) << "lock " << i;
            // A locked stage never looks playable, and its padlock and price stay clear of its name.
            GameObject* card = home->btn_SelectLock[i]->gameObject;
            // The card's children carry the card's own name as a prefix, so renaming a card
            // without its children makes these lookups return null.
            EXPECT_EQ(card->FindChild(card->name + "Play")->activeSelf(), c.open[i]) << "lock " << i;
            const Rect name = UiGeometry::CanvasRectOf(
                *card->FindChild(card->name + "Name")->GetComponent<RectTransform>());
            for (const char* part : {"Padlock", "Cup", "Need"}) {
                const Rect r = UiGeometry::CanvasRectOf(
                    *home->go_selectLock[i]->FindChild(part)->GetComponent<RectTransform>());
                // Both rectangles are in canvas space, so parts under different parents can be
                // compared. A name at x 100 and 200 wide allows the part's left edge from 250 on.
                EXPECT_GE(r.x, name.x + 0.75f * name.width) << part;
            }
        }
        // Stage 1 has no lock.
        EXPECT_TRUE(ButtonNamed(home->rt_selectGroup->gameObject, "Stage1")->interactable);
    }
}

TEST_F(HangarTest, PreviewIsAModelWithoutItsBattleParts) {
    OpenHangar();
    // The battle test further down waits the same 0.3 s and then finds the ship live with its
    // collider on. After this wait, "off" therefore means the set-up was skipped and not merely
    // pending.
    StepSeconds(0.3f);  // past the ship's own set-up delay
    PlayerMoveManager* ship = PlayerMoveManager::Instance;
    ASSERT_NE(ship, nullptr);
    EXPECT_FALSE(ship->isPlayerLive) << "battle set-up skipped";
    EXPECT_FALSE(ship->myCirCol2D->enabled());
    EXPECT_FALSE(ship->gameObject->FindChild("Assist")->GetComponent<CircleCollider>()->enabled());
    EXPECT_FALSE(ship->gameObject->FindChild("ReachRing")->activeSelf());
    EXPECT_FALSE(ship->gameObject->FindChild("HPBarRoot")->activeSelf());
    EXPECT_EQ(ship->gameObject->parent(), home->tr_cam_upgrade.get());
}

TEST_F(HangarTest, PanelSwitchMovesPanelsAndPreviewAndSurvivesAQuickBack) {
    OpenHangar();
    GameObject* preview = PlayerMoveManager::Instance->gameObject;
    GameObject* select = home->rt_selectGroup->gameObject;
    GameObject* upgrade = home->rt_upgradeGroup->gameObject;

    home->GetBtnSelect();
    EXPECT_FALSE(home->go_battleBTN->activeSelf());
    EXPECT_TRUE(home->go_backBTN->activeSelf());
    EXPECT_EQ(preview->parent(), home->tr_cam_select.get());
    // The parent changes at the press, but the world position must not jump with it. Hence the
    // check on `position()`, which is still at the upgrade anchor, and not on the local position.
    EXPECT_NEAR(preview->transform.position().y, HangarScene::kUpgradeAnchorY, 1e-4)
        << "keeps its place at first";
    StepSeconds(0.6f);
    EXPECT_TRUE(select->activeSelf());
    EXPECT_FALSE(upgrade->activeSelf());
    EXPECT_FLOAT_EQ(home->rt_selectGroup->anchoredPosition.x, 0);
    EXPECT_NEAR(preview->transform.position().y, HangarScene::kSelectAnchorY, 1e-4);

    // Back, then Select again and Back again within the glide: the last press decides.
    home->GetBtnBackToUpgrade();
    // The presses fall 0.2 s apart, less than the 0.6 s the test allows a switch to settle, so
    // each new switch begins while the previous one is still moving panels and preview.
    StepSeconds(0.2f);
    home->GetBtnSelect();
    StepSeconds(0.2f);
    home->GetBtnBackToUpgrade();
    StepSeconds(0.6f);
    EXPECT_TRUE(upgrade->activeSelf());
    EXPECT_FALSE(select->activeSelf());
    EXPECT_FLOAT_EQ(home->rt_upgradeGroup->anchoredPosition.x, 0);
    EXPECT_TRUE(home->go_battleBTN->activeSelf());
    EXPECT_EQ(preview->parent(), home->tr_cam_upgrade.get());
    const Vector3 local = preview->transform.localPosition;
    // Compared exactly, without a tolerance: a glide that was cut short must leave no remainder in
    // the local offset.
    EXPECT_EQ(local.x, 0);
    EXPECT_EQ(local.y, 0);
    EXPECT_EQ(preview->transform.localScale.x, 1);
    // With a local scale of 1 the world scale comes from the anchor alone. If an interrupted
    // switch applied a scale twice, it would show here.
    EXPECT_NEAR(preview->transform.lossyScale().x, HangarScene::kUpgradeAnchorScale, 1e-5);
}

TEST_F(HangarTest, ObjectsOfTheVisitStartOnceWhateverThePanelSwitchDoes) {
    StartManagers();
    SceneManager::Register("Upgrade", [this] {
        // The scene is registered with its own builder so that the recorders are already in place
        // while it loads and the very first OnEnable is counted.
        const HangarScreen::Parts parts = HangarScene::Build();
        GameObject::Create("GiftLike", parts.visitRoot)->AddComponent<HookRecorder>(hooks, "visit");
        GameObject::Create("CardList", parts.listArea->gameObject)->AddComponent<HookRecorder>(hooks, "list");
    });
    SceneManager::LoadSceneNow("Upgrade");
    home = HomeUI::Instance;
    for (int round = 0; round < 2; ++round) {
        home->GetBtnSelect();
        // The wait lets the upgrade panel really go inactive. Going back sooner could find it
        // still active, and then no second OnEnable would come.
        StepSeconds(0.6f);
        home->GetBtnBackToUpgrade();
        StepSeconds(0.6f);
    }
    auto count = [this](const std::string& line) { return std::count(hooks.begin(), hooks.end(), line); };
    EXPECT_EQ(count("visit.OnEnable"), 1);
    // One OnEnable at the load and one for each of the two returns make 3. The object under
    // `visitRoot` stays at 1 because the switch never hides that root.
    EXPECT_EQ(count("list.OnEnable"), 3) << "the list area slides and hides with the upgrade panel";
}

TEST_F(HangarTest, StageButtonStoresTheStageLogsAndOpensABattleWhoseShipIsSetUp) {
    // 30 trophies are just enough for stage 3: stage 1 has no lock, 5 opens stage 2 and 30 opens
    // stage 3.
    store().SetInt(SavedKeys::kTrophy, 30);
    OpenHangar();
    GameScene::Register();
    home->GetBtnSelect();
    StepSeconds(0.6f);
    const int clicks = Played("btn");
    ButtonNamed(home->rt_selectGroup->gameObject, "Stage3")->SimulateClick();
    EXPECT_EQ(Played("btn"), clicks + 1);
    EXPECT_EQ(data().i_selectLevel, 3);
    EXPECT_TRUE(Logger::CapturedContains("Go, Select = 3"));
    // The click only asks for the scene; the change happens in the next frame, which is why the
    // stored stage is checked before this step and the scene after it.
    Step();
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(HomeUI::Instance, nullptr);
    StepSeconds(0.3f);
    PlayerMoveManager* ship = PlayerMoveManager::Instance;
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->isPlayerLive);
    EXPECT_TRUE(ship->myCirCol2D->enabled());
    EXPECT_GT(ship->f_myHP, 0);

    // A locked stage's button takes no click.
    World::Reset();
    // One trophy short of stage 2.
    store().SetInt(SavedKeys::kTrophy, 4);
    OpenHangar();
    home->GetBtnSelect();
    StepSeconds(0.6f);
    ButtonNamed(home->rt_selectGroup->gameObject, "Stage2")->SimulateClick();
    // Stage 3 was picked before the world was reset, so 0 shows both that the new hangar starts
    // without a pick and that this click stored none.
    EXPECT_EQ(data().i_selectLevel, 0);
}

TEST_F(HangarTest, SettingFollowsTheTutorialFlag) {
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished);
        World::Reset();
        StartManagers();
        store().SetBool(SavedKeys::kTutorialFinished, finished);
        GameObject* script = GameObject::Create("Tutorial", nullptr, !finished);
        // The group starts active in both rounds, so only in the finished round does HomeUI have
        // to switch it off.
        GameObject* group = GameObject::Create("TutorialGroup", nullptr, true);
        GameObject* gift = GameObject::Create("FreeGift", nullptr, finished);
        // Created inactive so that the fields can be filled first; HomeUI's start-up hooks run at
        // `SetActive(true)` and need the objects by then.
        GameObject* o = GameObject::Create("HomeUI", nullptr, false);
        auto* ui = o->AddComponent<HomeUI>();
        ui->go_tutorialScript = script;
        ui->go_tutorialGroup = group;
        ui->go_freeGift = gift;
        o->SetActive(true);
        EXPECT_EQ(ui->isTutorialFinished, finished);
        EXPECT_EQ(script->activeSelf(), !finished);
        EXPECT_EQ(gift->activeSelf(), finished);
        EXPECT_EQ(group->activeSelf(), !finished) << "left as the scene has it until finished";
    }
}

TEST_F(HangarTest, AdOverlaysShowAndClose) {
    OpenHangar();
    home->AdLoading();
    EXPECT_TRUE(home->go_adLoading->activeSelf());
    // The overlay closes by itself at about 3 s: still shown at 2.9 s, gone at 3.1 s.
    StepSeconds(2.9f);
    EXPECT_TRUE(home->go_adLoading->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(home->go_adLoading->activeSelf());

    // The second showing is ended by hand long before its time is up, and the failure notice must
    // replace it in the same call.
    home->AdLoading();
    home->AdloadingFalse();
    EXPECT_FALSE(home->go_adLoading->activeSelf());
    EXPECT_TRUE(home->go_adsFail->activeSelf());
    ButtonNamed(home->go_adsFail.get(), "BtnAdsFailClose")->SimulateClick();
    EXPECT_FALSE(home->go_adsFail->activeSelf());
}

// The result is one more than the number of open locks, as stage 1 is free: 199 trophies open the
// locks at 5, 30 and 100, giving 4. A negative count opens none and still gives 1.
TEST(StageLocks, HighestOpenStageFollowsTheLocks) {
    EXPECT_EQ(StageLocks::HighestOpenStage(0), 1);
    EXPECT_EQ(StageLocks::HighestOpenStage(5), 2);
    EXPECT_EQ(StageLocks::HighestOpenStage(199), 4);
    EXPECT_EQ(StageLocks::HighestOpenStage(200), 5);
    EXPECT_EQ(StageLocks::HighestOpenStage(-3), 1);
}
}  // namespace

namespace {
TEST_F(HangarTest, EveryHomeButtonOfTheBattleLandsInTheHangarWithTimeRunning) {
    StartManagers();
    HangarScene::Register();
    struct Case {
        const char* name;
        std::function<void()> press;
        const char* scene;
    };
    // The two buttons load different scene names, yet both must end with a HomeUI in place.
    const Case cases[] = {
        {"pause menu", [] { PauseMenu::Build()->GetComponent<Pause>()->GetBtnHome(); }, "Home"},
        {"hud and results", [] { GameObject::Create("Hud")->AddComponent<InGameUIMgr>()->GetBtnHome(); },
         "Upgrade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::LoadSceneNow("Upgrade");
        // A battle can be left while time is stopped. The scale is global and outlives the scene,
        // so unless the way home restores it the hangar would open frozen.
        Time::timeScale = 0;
        c.press();
        Step();
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene);
        ASSERT_NE(HomeUI::Instance, nullptr);
        EXPECT_EQ(Time::timeScale, 1);
        const std::string coins = HomeUI::Instance->text_coinValue->text;
        // No balance was stored, so the counter shows the default one.
        EXPECT_EQ(coins, "5,000");
    }
}
}  // namespace
