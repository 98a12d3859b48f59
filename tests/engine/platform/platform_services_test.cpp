/*
 * Checks the platform services: which addresses may be opened, network and clock answers that can
 * be swapped, the focus-lost notice, and pointer ids. The address rule is tried alone and then
 * through the SDL opener, which must refuse and log. Fakes go in through Platform::Install and are
 * read back through the accessors. The tracker is driven through one sequence whose later steps
 * depend on the earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/fake_services.h"
#include "engine/platform/pointer_tracker.h"
#include "engine/platform/sdl/sdl_url_opener.h"
#include "engine/platform/services.h"

TEST(UrlOpener, OnlyWellFormedHttpsAddressesAreAccepted) {
    struct Case {
        const char* url;
        bool safe;
    };
    // The accepted rows show that the scheme's letter case does not matter and that a port, query
    // or fragment may follow. Refused are an empty host, a user name before the host, and a space,
    // quote or line break in the text.
    const Case cases[] = {
        {"https://example.com/app?id=1", true},
        {"HTTPS://example.com", true},
        {"https://example.com:8443/x#y", true},
        {"http://example.com", false},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user:pw@example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"https://example.com/\"; rm -rf ~", false},
        {" https://example.com", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::IsSafeHttpsUrl(c.url), c.safe) << c.url;
}

TEST(UrlOpener, SystemOpenerRefusesOtherSchemesWithALogLine) {
    Logger::StartCapture();
    SdlUrlOpener opener;
    for (const char* url : {"http://example.com", "ftp://example.com", "not a url"}) {
        EXPECT_FALSE(opener.Open(url));
        EXPECT_TRUE(Logger::CapturedContains(std::string("Refused to open '") + url + "'"));
    }
    Logger::StopCapture();
}

TEST(PlatformServices, InstalledFakesAnswerAndFocusLossReachesSubscribers) {
    auto network = std::make_unique<FakeNetworkStatus>();
    network->reachable = false;
    // Install takes ownership, so a plain pointer is kept to change the answer later; the second
    // check shows that the installed object is asked afresh.
    FakeNetworkStatus* fake = network.get();
    Platform::Install(std::move(network));
    EXPECT_FALSE(Platform::Network().IsReachable());
    fake->reachable = true;
    EXPECT_TRUE(Platform::Network().IsReachable());

    auto clock = std::make_unique<FakeClock>();
    clock->now.tm_year = 124;
    Platform::Install(std::move(clock));
    EXPECT_EQ(Platform::Clock().LocalNow().tm_year, 124);

    int calls = 0;
    auto count = [](void* c) { ++*static_cast<int*>(c); };
    const int id = Platform::OnFocusLost(count, &calls);
    Platform::NotifyFocusLost();
    Platform::UnsubscribeFocusLost(id);
    Platform::NotifyFocusLost();
    EXPECT_EQ(calls, 1);
}

TEST(PointerTracker, FingersGetSmallStableIdsAndFocusLossEndsThem) {
    PointerTracker tracker;
    RawPointerEvent e;
    ASSERT_TRUE(tracker.Down(PointerTracker::kMouse, {1, 1}, e));
    EXPECT_EQ(e.pointerId, 0);
    ASSERT_TRUE(tracker.Down(987654321012LL, {5, 5}, e));
    EXPECT_EQ(e.pointerId, 1);
    ASSERT_TRUE(tracker.Down(42, {6, 6}, e));
    EXPECT_EQ(e.pointerId, 2);
    EXPECT_FALSE(tracker.Down(42, {6, 6}, e));  // already down
    ASSERT_TRUE(tracker.Up(987654321012LL, {5, 5}, e));
    EXPECT_EQ(e.pointerId, 1);
    ASSERT_TRUE(tracker.Down(7, {8, 8}, e));
    EXPECT_EQ(e.pointerId, 1);  // the freed id is reused
    ASSERT_TRUE(tracker.Move(42, {9, 9}, e));
    EXPECT_EQ(e.pointerId, 2);
    EXPECT_FALSE(tracker.Move(1234, {0, 0}, e));  // never went down

    std::vector<RawPointerEvent> ended;
    tracker.ReleaseAll(ended);
    // Still held are the mouse, finger 42 with id 2 and finger 7 with id 1. Index 1 is finger 42,
    // so the ends do not come in id order, and its {9, 9} is from the move, not the press at {6,
    // 6}.
    ASSERT_EQ(ended.size(), 3u);
    for (const RawPointerEvent& u : ended) EXPECT_EQ(u.phase, PointerPhase::Up);
    EXPECT_EQ(ended[1].position, (Vector2{9, 9}));  // where it was last seen
    EXPECT_EQ(tracker.heldCount(), 0u);
}
