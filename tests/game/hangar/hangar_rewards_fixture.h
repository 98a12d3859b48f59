#pragma once
// The hangar's reward popups in the shipped hangar scene: the hangar's own stand (in-memory store, data
// and sound managers), with a fake clock, fake rewarded ads and the advertising manager.
#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/platform/fake_rewarded_ads.h"
#include "engine/platform/fake_services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"
#include "game/hangar/admob_ad_manager.h"
#include "game/hangar/free_gift.h"
#include "game/hangar/home_ui.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/scenes/hangar_scene.h"
#include "game/scenes/reward_popups_template.h"
#include "tests/game/hangar/hangar_fixture.h"

class HangarRewardsTest : public HangarTest {
  protected:
    /// Frames for every popup of a visit to finish popping in (the gift's close button is the last).
    static constexpr int kSettle = 60;
    static constexpr const char* kElsewhere = "Elsewhere";

    void SetUp() override {
        HangarTest::SetUp();
        Input::Reset();
        EventSystem::Reset();
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
        auto clockOwned = std::make_unique<FakeClock>();
        clock = clockOwned.get();
        clock->now = LocalMoment(2027, 3, 5);
        Platform::Install(std::move(clockOwned));
        auto adsOwned = std::make_unique<FakeRewardedAds>();
        ads = adsOwned.get();
        Platform::Install(std::move(adsOwned));
        StartManagers();
        HangarScene::Register();
        SceneManager::Register(kElsewhere, [] {});
    }
    void TearDown() override {
        HangarTest::TearDown();
        Platform::Install(std::make_unique<NoRewardedAds>());
    }

    static void FinishTutorial() { store().SetBool(SavedKeys::kTutorialFinished, true); }

    /// The persistent advertising manager, started and with its first ad loaded.
    AdmobAdManager* StartAdManager() {
        GameObject* o = GameObject::Create("AdmobAdManager");
        manager = o->AddComponent<AdmobAdManager>("app-id", "unit-id");
        Step(2);
        return manager;
    }

    /// One visit of the shipped hangar scene (its start-up opens the popups that are due).
    HomeUI* Visit() {
        SceneManager::LoadSceneNow(HangarScene::kName);
        home = HomeUI::Instance;
        gift = home && home->go_freeGift ? home->go_freeGift->GetComponent<FreeGift>() : nullptr;
        return home;
    }
    /// Leaves the hangar for a scene with nothing in it.
    void Leave() {
        SceneManager::LoadSceneNow(kElsewhere);
        home = nullptr;
        gift = nullptr;
        Step();
    }

    int Coins() const { return store().GetInt(SavedKeys::kCoin, SavedKeys::kCoinDefault); }
    bool DailyShown() const {
        return home->rt_dailyPopup && home->rt_dailyPopup->gameObject->activeInHierarchy();
    }
    bool GiftShown() const { return gift && gift->go_popupGroup && gift->go_popupGroup->activeInHierarchy(); }
    static Button* Find(const char* name) {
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
    AdmobAdManager* manager = nullptr;
    FreeGift* gift = nullptr;
};
