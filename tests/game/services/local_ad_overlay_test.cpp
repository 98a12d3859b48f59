/*
 * Drives the local ad overlay through its countdown, its close button and its removal, and reads
 * the outcome from the session. Present puts a session on screen and Current gives the overlay
 * showing it. The tests share ownership of the session, so its earned and closed flags can still
 * be read once the overlay is gone.
 */
#include "game/services/local_ad_overlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "tests/support/test_world.h"

namespace {
class LocalAdOverlayTest : public WorldTest {
  protected:
    std::shared_ptr<LocalAdSession> Open(float seconds = 5) {
        auto session = std::make_shared<LocalAdSession>();
        session->watchSeconds = seconds;
        LocalAdOverlay::Present(session);
        return session;
    }
    // An overlay must be showing: Current() is used here without a null check, and it is null
    // after a close.
    static void PressClose() {
        LocalAdOverlay::Current()
            ->FindChild(LocalAdOverlay::kCloseButtonName)
            ->GetComponent<Button>()
            ->SimulateClick();
    }
    static std::string Countdown() {
        return LocalAdOverlay::Current()->FindChild("Countdown")->GetComponent<Label>()->text;
    }
};
}  // namespace

// The countdown runs on real time, so a paused game does not hold it; closing before its end earns nothing.
TEST_F(LocalAdOverlayTest, TheRewardIsEarnedOnlyWhenTheCountdownEnds) {
    Time::timeScale = 0;
    std::shared_ptr<LocalAdSession> early = Open();
    EXPECT_EQ(Countdown(), "Reward in 5");
    // 120 frames take the text from 5 to 3, so 60 frames make one second even with timeScale at 0.
    Step(120);
    EXPECT_EQ(Countdown(), "Reward in 3");
    PressClose();
    Step();
    EXPECT_TRUE(early->closed());
    EXPECT_FALSE(early->earned());
    EXPECT_EQ(LocalAdOverlay::Current(), nullptr);

    std::shared_ptr<LocalAdSession> watched = Open();
    // Five seconds of frames plus two spare, so the end of the countdown is surely passed.
    Step(5 * 60 + 2);
    EXPECT_TRUE(watched->earned());
    EXPECT_FALSE(watched->closed());
    EXPECT_NE(Countdown().find("Reward earned"), std::string::npos);
    PressClose();
    EXPECT_TRUE(watched->closed());
}

// Whatever takes the overlay away (a scene load, a newer ad) ends its showing.
TEST_F(LocalAdOverlayTest, DestroyingTheOverlayClosesItsShowing) {
    std::shared_ptr<LocalAdSession> first = Open();
    std::shared_ptr<LocalAdSession> second = Open();
    Step();
    EXPECT_TRUE(first->closed());
    EXPECT_FALSE(second->closed());
    // No frame runs after the reset, so the session must be closed during the teardown itself.
    World::Reset();
    EXPECT_TRUE(second->closed());
    EXPECT_FALSE(second->earned());
}
