#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/local_rewarded_ads.h"
#include "engine/platform/main_loop_queue.h"
#include "engine/platform/set_clock.h"
#include "tests/support/test_world.h"

// Every fixture's reset of the statics also forgets the calls still waiting.
using MainLoopQueueTest = WorldTest;

TEST_F(MainLoopQueueTest, CallsRunInALaterFrameInOrderAndDieWithTheirOwner) {
    std::vector<std::string> ran;
    // The ints are only lifetime tokens: the queue cares whether the owner still exists, not what
    // it holds.
    auto owner = std::make_shared<int>(0);
    auto doomed = std::make_shared<int>(0);
    MainLoopQueue::Post(owner, [&] {
        ran.push_back("a");
        // Posted during delivery: waits for the next frame.
        MainLoopQueue::Post(owner, [&] { ran.push_back("c"); });
    });
    MainLoopQueue::Post(doomed, [&] { ran.push_back("dropped"); });
    MainLoopQueue::Post(owner, [&] { ran.push_back("b"); });
    // This drops the test's only reference before any frame runs. The queue must not keep the
    // owner alive itself, or "dropped" would show up between "a" and "b".
    doomed.reset();
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

namespace {
// Records every event of one ad as a word.
std::unique_ptr<IRewardedAd> Recorded(IRewardedAds& sdk, std::vector<std::string>& events) {
    // The handlers capture events by reference, so the vector must outlive the ad; callers declare
    // it before the ad, which makes the ad go first.
    std::unique_ptr<IRewardedAd> ad = sdk.CreateRewardedAd("unit");
    ad->handlers.loaded = [&] { events.push_back("loaded"); };
    ad->handlers.failedToLoad = [&](const std::string& m) { events.push_back("failedToLoad:" + m); };
    ad->handlers.opening = [&] { events.push_back("opening"); };
    ad->handlers.failedToShow = [&](const std::string& m) { events.push_back("failedToShow:" + m); };
    ad->handlers.earnedReward = [&](const AdReward& r) { events.push_back("earned:" + r.type); };
    ad->handlers.closed = [&] { events.push_back("closed"); };
    return ad;
}
}  // namespace

using LocalAdsTest = MainLoopQueueTest;

TEST_F(LocalAdsTest, EveryPathReportsItsEventsOnTheMainLoop) {
    enum class Viewer { WatchesToEnd, ClosesEarly, EarnsAfterClosing };
    struct Case {
        const char* what;
        LocalAdOptions options;
        bool presenter;
        Viewer viewer;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"watched to the end",
         {},
         true,
         Viewer::WatchesToEnd,
         {"loaded", "opening", "earned:Reward", "closed"}},
        {"closed early", {}, true, Viewer::ClosesEarly, {"loaded", "opening", "closed"}},
        {"a late countdown after closing",
         {},
         true,
         Viewer::EarnsAfterClosing,
         {"loaded", "opening", "closed"}},
        {"no fill",
         {.noFill = true},
         true,
         Viewer::WatchesToEnd,
         {"failedToLoad:No fill", "failedToShow:Ad not loaded"}},
        {"fails to show",
         {.failToShow = true},
         true,
         Viewer::WatchesToEnd,
         {"loaded", "failedToShow:Ad failed to show"}},
        {"no overlay", {}, false, Viewer::WatchesToEnd, {"loaded", "failedToShow:No ad overlay available"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalRewardedAds sdk(c.options);
        std::shared_ptr<LocalAdSession> session;
        if (c.presenter) sdk.SetPresenter([&](std::shared_ptr<LocalAdSession> s) { session = std::move(s); });
        std::vector<std::string> events;
        std::unique_ptr<IRewardedAd> ad = Recorded(sdk, events);
        ad->Load();
        EXPECT_TRUE(events.empty());
        Step();
        // Show is called even when loading failed: in the no-fill case this is what adds
        // "failedToShow:Ad not loaded" after the load error.
        ad->Show();
        EXPECT_FALSE(ad->IsLoaded());  // used up by showing
        Step();
        // With no presenter there is nobody to receive a session, so it stays null and the case
        // ends with its failed show.
        if (session) {
            if (c.viewer == Viewer::WatchesToEnd) session->Earn();
            session->Close();
            // Earn and Close fall in the same frame here, so their order alone decides: a reward
            // reported after closing must add no "earned" event, even though "closed" has not been
            // delivered yet.
            if (c.viewer == Viewer::EarnsAfterClosing) session->Earn();
            Step();
        }
        EXPECT_EQ(events, c.expected);
    }
}

// A replaced ad says nothing more, and its session's reports go nowhere.
TEST_F(LocalAdsTest, ADestroyedAdDropsItsPendingEvents) {
    LocalRewardedAds sdk;
    std::shared_ptr<LocalAdSession> session;
    sdk.SetPresenter([&](std::shared_ptr<LocalAdSession> s) { session = std::move(s); });
    std::vector<std::string> events;
    std::unique_ptr<IRewardedAd> ad = Recorded(sdk, events);
    ad->Load();
    Step();
    ad->Show();
    // The ad goes after Show but before the next frame, so "opening" is still waiting and must be
    // dropped with it. The session outlives the ad because the test shares ownership of it, so it
    // can still be told to earn and close.
    ad.reset();
    ASSERT_TRUE(session);
    session->Earn();
    session->Close();
    // Two frames give a call posted during the first one a chance to run as well, so a late event
    // would be caught.
    Step(2);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

TEST(LocalMoment, ParsesDatesAndMinutesAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    };
    // Both leap-year rules are covered: 2028 has a 29 February, while 2100 does not, being
    // divisible by 100 but not by 400. The time is optional and defaults to 00:00, but fields need
    // their leading zeros, the separator must be T, and nothing may follow the minutes.
    const Case cases[] = {
        {"2027-03-05", true, 2027, 3, 5, 0, 0},
        {"2027-03-05T23:59", true, 2027, 3, 5, 23, 59},
        {"2028-02-29", true, 2028, 2, 29, 0, 0},
        {"2027-02-29", false},
        {"2100-02-29", false},
        {"2027-04-31", false},
        {"2027-13-01", false},
        {"2027-00-10", false},
        {"2027-03-05T24:00", false},
        {"2027-03-05T12:60", false},
        {"2027-3-5", false},
        {"2027-03-05 12:00", false},
        {"2027-03-05T12:00Z", false},
        {"1969-12-31", false},
        {"", false},
        {"tomorrow", false},
    };
    for (const Case& c : cases) {
        const std::optional<std::tm> tm = ParseLocalMoment(c.text);
        ASSERT_EQ(tm.has_value(), c.ok) << c.text;
        if (!tm) continue;
        // std::tm counts years from 1900 and months from 0, so 2027-03-05 is held as year 127 and
        // month 2.
        EXPECT_EQ(tm->tm_year + 1900, c.year) << c.text;
        EXPECT_EQ(tm->tm_mon + 1, c.month) << c.text;
        EXPECT_EQ(tm->tm_mday, c.day) << c.text;
        EXPECT_EQ(tm->tm_hour, c.hour) << c.text;
        EXPECT_EQ(tm->tm_min, c.minute) << c.text;
    }
}

TEST(SetClockTest, StartsAtTheChosenMoment) {
    SetClock clock(*ParseLocalMoment("2027-03-05T23:59"));
    const std::tm now = clock.LocalNow();
    EXPECT_EQ(now.tm_year + 1900, 2027);
    EXPECT_EQ(now.tm_mon + 1, 3);
    EXPECT_EQ(now.tm_mday, 5);
    EXPECT_EQ(now.tm_hour, 23);
    EXPECT_EQ(now.tm_min, 59);
}
