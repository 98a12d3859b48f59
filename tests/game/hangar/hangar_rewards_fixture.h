#pragma once
// The hangar's reward popups on a small stand: the saved-data manager on an in-memory store, a fake
// clock and fake rewarded ads, the advertising manager, and one hangar visit at a time built from the
// real popup templates.
#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/fake_rewarded_ads.h"
#include "engine/platform/fake_services.h"
#include "engine/platform/main_loop_queue.h"
#include "engine/platform/screen.h"
#include "engine/store/memory_pref_store.h"
#include "engine/store/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"
#include "game/hangar/free_gift.h"
#include "game/hangar/home_ui.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/scenes/reward_popups_template.h"
#include "game/services/admob_ad_manager.h"
#include "tests/support/test_world.h"

class HangarRewardsTest : public WorldTest {
  protected:
    /// Frames for every popup of a visit to finish popping in (the gift's close button is the last).
    static constexpr int kSettle = 60;

    void SetUp() override {
        WorldTest::SetUp();
        Input::Reset();
        EventSystem::Reset();
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
        MainLoopQueue::Clear();
        PrefStore::Install(std::make_unique<MemoryPrefStore>());
        auto clockOwned = std::make_unique<FakeClock>();
        clock = clockOwned.get();
        clock->now = LocalMoment(2027, 3, 5);
        Platform::Install(std::move(clockOwned));
        auto adsOwned = std::make_unique<FakeRewardedAds>();
        ads = adsOwned.get();
        Platform::Install(std::move(adsOwned));
        Logger::StartCapture();

        GameObject* dataObject = GameObject::Create("GameDataManager", nullptr, false);
        data = dataObject->AddComponent<GameDataManager>();
        dataObject->SetActive(true);
    }
    void TearDown() override {
        WorldTest::TearDown();
        MainLoopQueue::Clear();
        Platform::Install(std::make_unique<NoRewardedAds>());
        PrefStore::Install(nullptr);
    }

    static PrefStore& store() { return PrefStore::Current(); }
    static void FinishTutorial() { store().SetBool(SavedKeys::kTutorialFinished, true); }

    /// The persistent advertising manager, started and with its first ad loaded.
    AdmobAdManager* StartAdManager() {
        GameObject* o = GameObject::Create("AdmobAdManager");
        manager = o->AddComponent<AdmobAdManager>("app-id", "unit-id");
        Step(2);
        return manager;
    }

    /// One hangar visit: the controller, the gift panel and the daily popup, switched on as the hangar's
    /// start-up does (gift panel first, then the daily check). Leaves the previous visit first.
    HomeUI* Visit() {
        Leave();
        canvas = GameObject::Create("HangarCanvas", nullptr, false);
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Stretch();
        GameObject* homeObject = GameObject::Create("HomeUI", canvas, false);
        home = homeObject->AddComponent<HomeUI>();
        home->go_freeGift = RewardPopups::BuildFreeGiftPanel(canvas);
        RewardPopups::BuildDailyPopup(canvas, *home);
        home->go_adLoading = GameObject::Create("AdLoading", canvas, false);
        home->go_adsFail = GameObject::Create("AdsFail", canvas, false);
        canvas->SetActive(true);
        homeObject->SetActive(true);
        if (store().GetBool(SavedKeys::kTutorialFinished, false)) {
            home->go_freeGift->SetActive(true);
            home->Daily();
        }
        gift = home->go_freeGift->GetComponent<FreeGift>();
        return home;
    }
    void Leave() {
        if (canvas) Destroy(canvas);
        canvas = nullptr;
        Step();
    }

    int Coins() const { return store().GetInt(SavedKeys::kCoin, SavedKeys::kCoinDefault); }
    bool DailyShown() const {
        return home->rt_dailyPopup && home->rt_dailyPopup->gameObject->activeInHierarchy();
    }
    bool GiftShown() const { return gift && gift->go_popupGroup && gift->go_popupGroup->activeInHierarchy(); }
    Button* Find(const char* name) const {
        GameObject* o = World::Find(name);
        return o ? o->GetComponent<Button>() : nullptr;
    }

    /// Presses and releases a finger over `name`'s centre, as a player would.
    void Tap(const char* name) {
        GameObject* o = World::Find(name);
        ASSERT_NE(o, nullptr) << name;
        const Vector2 at = Canvas::CanvasToScreen(CanvasCentre(o));
        Input::Push({PointerPhase::Down, 0, at});
        Step();
        Input::Push({PointerPhase::Up, 0, at});
        Step();
    }
    static Vector2 CanvasCentre(GameObject* o) {
        const RectTransform* rt = o->GetComponent<RectTransform>();
        return UiGeometry::LocalToCanvas(*o).Apply(rt ? rt->rect().center() : Vector2{});
    }

    FakeClock* clock = nullptr;
    FakeRewardedAds* ads = nullptr;
    GameDataManager* data = nullptr;
    AdmobAdManager* manager = nullptr;
    GameObject* canvas = nullptr;
    HomeUI* home = nullptr;
    FreeGift* gift = nullptr;
};
