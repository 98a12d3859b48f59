// The sell confirmation and the reset behind its own confirmation.
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_geometry.h"
#include "game/hangar/home_loader.h"
#include "game/scenes/load_scene.h"
#include "hangar_fixture.h"

namespace {
// Follows one sale from the popup to the payment. The balance goes from 1000 to 3500 at the first
// click; a second payment would make it 6000.
TEST_F(HangarTest, SellPopupShowsTheEntryAndAConfirmPaysOnceAndSellsIt) {
    store().SetInt(SavedKeys::kCoin, 1000);
    OpenHangar();
    TurretDataManager& turrets = *TurretDataManager::Instance;
    turrets.BUYNEWTurret(2);
    // The only purchase lands in entry 0 with type 2, the same two numbers that end the
    // `SellPopupOpen` call below.
    ASSERT_EQ(turrets.i_countTurret, 1);

    home->SellPopupOpen("Laser", "Lv. 3", "DMG 42", 2500, 0, 2);
    EXPECT_EQ(Played("popupopen"), 1);
    EXPECT_EQ(home->text_Title->text, "Laser");
    EXPECT_EQ(home->text_Lv->text, "Lv. 3");
    EXPECT_EQ(home->text_DMG->text, "DMG 42");
    EXPECT_EQ(home->text_Price->text, "2,500");
    // One child is put under the background while the popup is open. It has to be gone after the
    // close, or each opening would add another.
    EXPECT_EQ(home->img_sellTurretBG->gameObject->children().size(), 1u);
    EXPECT_EQ(home->rt_SellPopup->transform().localScale.x, 0) << "pops from nothing";
    StepSeconds(0.6f);
    EXPECT_NEAR(home->rt_SellPopup->transform().localScale.x, 1, 1e-5);
    EXPECT_NEAR(home->imgFade->color.a, 0.7f, 1e-5);

    // Counted only now, so that sounds from the opening don't enter the total of 3 below; the
    // second click on the confirm button must add none.
    const int clicks = Played("btn");
    Button* confirm = ButtonNamed(home->rt_SellPopup->gameObject, "BtnSell");
    confirm->SimulateClick();
    confirm->SimulateClick();  // a second press before the popup has closed
    EXPECT_EQ(data().i_coin, 3500) << "paid once";
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 3500);
    EXPECT_EQ(turrets.list_BoughtTurretIndex[0], -1) << "the entry is sold";
    StepSeconds(0.6f);
    EXPECT_EQ(Played("btn"), clicks + 3) << "the confirm, the sell tab's rebuild and the popup's close";
    EXPECT_FALSE(home->rt_SellPopup->gameObject->activeSelf());
    EXPECT_FALSE(home->rt_SellCloseBtn->gameObject->activeSelf());
    EXPECT_FALSE(home->imgFade->gameObject->activeSelf());
    EXPECT_TRUE(home->img_sellTurretBG->gameObject->children().empty());
    // The balance is paid and saved at the click, while the shown number may take some frames to
    // catch up.
    ASSERT_TRUE(StepUntil([&] { return CoinText() == "3,500"; }));
}

TEST_F(HangarTest, ClosingTheSellPopupSellsNothing) {
    OpenHangar();
    TurretDataManager::Instance->BUYNEWTurret(0);
    home->SellPopupOpen("Gun", "Lv. 1", "DMG 10", 400, 0, 0);
    ButtonNamed(home->rt_SellCloseBtn->gameObject->parent(), "BtnSellClose")->SimulateClick();
    StepSeconds(0.5f);
    ButtonNamed(home->rt_SellPopup->gameObject, "BtnSell")->SimulateClick();  // gone, and too late
    EXPECT_EQ(data().i_coin, SavedKeys::kCoinDefault);
    // The entry still holds its type, 0; a sale would have left -1.
    EXPECT_EQ(TurretDataManager::Instance->list_BoughtTurretIndex[0], 0);
}

/// Presses and releases the primary pointer on `o`'s centre through the real input queue.
void TapThroughInput(GameObject& o) {
    // The input queue takes screen points, so the centre goes from the object's own space to the
    // canvas and from there to the screen. As the press is then routed by position, whatever
    // covers the object can catch it, unlike with `SimulateClick`.
    const RectTransform* rt = o.GetComponent<RectTransform>();
    const Vector2 centre = UiGeometry::Bounds(UiGeometry::LocalToCanvas(o), rt->rect()).center();
    const Vector2 at = Canvas::CanvasToScreen(centre);
    Input::Push({PointerPhase::Down, 0, at});
    // A frame between down and up makes the press and the release arrive separately, as from a
    // real finger.
    World::Frame(1 / 60.f);
    Input::Push({PointerPhase::Up, 0, at});
    World::Frame(1 / 60.f);
}

TEST_F(HangarTest, ResetAsksFirstAndCancelKeepsEverything) {
    store().SetInt(SavedKeys::kCoin, 777);
    OpenHangar();
    // The erase button is in the settings, behind the gear.
    TapThroughInput(*home->gameObject->FindChild("BtnSettings"));
    // A tap aims at where the button is at that moment, so the panel gets time to finish opening
    // first.
    StepSeconds(0.4f);
    TapThroughInput(*World::Find("BtnErase"));
    EXPECT_TRUE(home->go_resetConfirm->activeSelf());
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 777) << "asking erases nothing";
    StepSeconds(0.4f);
    TapThroughInput(*home->go_resetConfirm->FindChild("ResetPopup/BtnResetCancel"));
    EXPECT_FALSE(home->go_resetConfirm->activeSelf());
    // An erase that was merely delayed would show within this second: after a confirmed erase,
    // "Load" must follow within 40 frames.
    StepSeconds(1);
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 777);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Upgrade");
}

// Stores values that a fresh start would not have, so that any one surviving the erase, or written
// back by the old managers, can be told apart.
TEST_F(HangarTest, EraseBlocksEveryPressUntilLoadStartsOverFromTheDefaults) {
    store().SetInt(SavedKeys::kCoin, 777);
    store().SetInt(SavedKeys::kTrophy, 250);
    store().SetBool(SavedKeys::kIntroOnce, true);
    store().SetBool(SavedKeys::kBGMOn, false);
    store().SetBool(SavedKeys::kTutorialFinished, true);
    store().SetInt(SavedKeys::kPlayerHPLv, 4);
    store().SetInt(SavedKeys::kDay, 2);
    SetLoadSceneStart({});
    RegisterLoadScene();
    // An empty scene is enough here; it only gives the loading screen a name to go to.
    SceneManager::Register("Intro", [] {});
    // The first "Load" starts the real managers, then the hangar opens.
    SceneManager::LoadSceneNow("Load");
    SoundManager* sound = SoundManager::Instance;
    ASSERT_NE(sound, nullptr);
    // The manager has taken the stored "off". Without this check, finding the music on at the end
    // would not prove that the switches were read again.
    EXPECT_FALSE(sound->isBGMOn);
    HangarScene::Register();
    SceneManager::LoadSceneNow("Upgrade");
    home = HomeUI::Instance;
    // Kept only to compare addresses after the reload; the old managers must not be dereferenced
    // then.
    GameDataManager* oldData = GameDataManager::Instance;
    TurretDataManager* oldTurrets = TurretDataManager::Instance;
    oldData->i_coin = 99999;  // what the old managers still hold in memory

    home->GetBtnResetAsk();
    StepSeconds(0.4f);
    TapThroughInput(*home->go_resetConfirm->FindChild("ResetPopup/BtnResetErase"));
    EXPECT_TRUE(home->go_resetBlock->activeSelf());
    EXPECT_FALSE(store().HasKey(SavedKeys::kCoin));

    // A buy or a stage press in the window would write the old state into the fresh store.
    home->go_battleBTN->SetActive(true);
    TapThroughInput(*home->go_battleBTN);
    // The back button appears when the battle button is pressed, so its absence shows that the
    // block caught the tap.
    EXPECT_FALSE(home->go_backBTN->activeSelf()) << "the press never reached the battle button";
    EXPECT_FALSE(store().HasKey(SavedKeys::kCoin));

    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Load"; }, 40));
    // Every key is back at its default: the fresh start wrote none of the old state back.
    for (std::string_view key :
         {SavedKeys::kCoin, SavedKeys::kTrophy, SavedKeys::kIntroOnce, SavedKeys::kBGMOn,
          SavedKeys::kTutorialFinished, SavedKeys::kPlayerHPLv, SavedKeys::kDay, SavedKeys::kCountTurret})
        EXPECT_FALSE(store().HasKey(key)) << key;
    ASSERT_NE(GameDataManager::Instance, oldData);
    ASSERT_NE(TurretDataManager::Instance, oldTurrets);
    EXPECT_EQ(GameDataManager::Instance->i_coin, SavedKeys::kCoinDefault);
    EXPECT_EQ(GameDataManager::Instance->i_trophy, SavedKeys::kTrophyDefault);
    EXPECT_EQ(TurretDataManager::Instance->i_countTurret, 0);
    EXPECT_FALSE(World::Find("Loading")->GetComponent<Loading>()->isIntroOnce) << "the intro plays again";
    // One sound manager keeps serving, with its switches read again from the emptied store.
    EXPECT_EQ(SoundManager::Instance, sound);
    EXPECT_TRUE(sound->isBGMOn);
    // `Instance` can name only one manager, so the roots are scanned as well: loading "Load" a
    // second time must not leave a duplicate beside it.
    int soundManagers = 0;
    for (GameObject* root : World::Roots()) soundManagers += root->GetComponent<SoundManager>() != nullptr;
    EXPECT_EQ(soundManagers, 1);
    SetLoadSceneStart({});
}

// The list order, D before A, is the reverse of the creation order, so activation by creation
// order would fail. Of the five entries one is null, one destroyed and one already active, which
// leaves D and A.
TEST_F(HangarTest, HomeLoaderActivatesInOrderSkippingMissingAndActiveEntries) {
    GameObject* a = GameObject::Create("A", nullptr, false);
    GameObject* b = GameObject::Create("B", nullptr, false);
    GameObject* c = GameObject::Create("C", nullptr, true);
    GameObject* d = GameObject::Create("D", nullptr, false);
    a->AddComponent<HookRecorder>(hooks, "a");
    b->AddComponent<HookRecorder>(hooks, "b");
    c->AddComponent<HookRecorder>(hooks, "c");
    d->AddComponent<HookRecorder>(hooks, "d");
    GameObject* host = GameObject::Create("Host", nullptr, false);
    host->AddComponent<HomeLoader>()->orderList = {d, nullptr, b, c, a};
    // The list already refers to B when it is destroyed, so the loader meets an entry that was
    // valid once, a different case from the null one.
    Destroy(b);
    Step();
    // C was active when its recorder was added, so lines from the set-up are dropped and only what
    // the loader causes is compared.
    hooks.clear();
    host->SetActive(true);
    EXPECT_EQ(hooks, (std::vector<std::string>{"d.Awake", "d.OnEnable", "a.Awake", "a.OnEnable"}));
}
}  // namespace
