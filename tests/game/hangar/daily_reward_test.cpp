#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/number_format.h"
#include "tests/game/hangar/hangar_rewards_fixture.h"

namespace {
std::vector<bool> Marks(const HomeUI& home) {
    std::vector<bool> shown;
    for (const Ref<GameObject>& mark : home.go_dayGot) shown.push_back(mark->activeSelf());
    return shown;
}
/// The day tile marked as the gift on offer (1..3), or 0 when none or several are.
int Today(const HomeUI& home) {
    int today = 0;
    for (std::size_t i = 0; i < home.go_dayToday.size(); ++i)
        if (home.go_dayToday[i]->activeSelf()) today = today ? -1 : static_cast<int>(i) + 1;
    return today < 0 ? 0 : today;
}
}  // namespace

using DailyRewardTest = HangarRewardsTest;

// Visits walk through the calendar; each row either collects what is offered or sees nothing.
TEST_F(DailyRewardTest, ThreeGiftsOnDifferentDaysOfTheMonthThenNeverAgain) {
    FinishTutorial();
    struct VisitCase {
        int month, day;
        int offered;  // 0: no popup
        std::vector<bool> marks;
        int dayAfter, previousDayAfter;
    };
    const VisitCase visits[] = {
        {3, 5, 10000, {false, false}, 2, 5},  // first visit, no keys stored
        {3, 5, 0, {}, 2, 5},                  // same day: nothing
        {3, 6, 25000, {true, false}, 3, 6},   // next day: the second gift with the first mark
        {4, 6, 0, {}, 3, 6},                  // a month later on the same day of the month: nothing
        {4, 7, 50000, {true, true}, 4, 7},
        {4, 8, 0, {}, 4, 7},  // all three given: never again
        {5, 1, 0, {}, 4, 7},
    };
    int coins = Coins();
    for (const VisitCase& v : visits) {
        SCOPED_TRACE(std::to_string(v.month) + "/" + std::to_string(v.day));
        clock->now = LocalMoment(2027, v.month, v.day);
        Visit();
        EXPECT_EQ(DailyShown(), v.offered > 0);
        if (v.offered > 0) {
            EXPECT_EQ(home->i_dailyCoin, v.offered);
            EXPECT_EQ(Marks(*home), v.marks);
            EXPECT_EQ(Today(*home), static_cast<int>(std::count(v.marks.begin(), v.marks.end(), true)) + 1);
            Step(kSettle);
            Tap(RewardPopups::kDailyCollectName);
            coins += v.offered;
        }
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(store().GetInt(SavedKeys::kDay, 0), v.dayAfter);
        EXPECT_EQ(store().GetInt(SavedKeys::kPreviousDay, 0), v.previousDayAfter);
        Step(40);
        EXPECT_FALSE(DailyShown());
    }
}

TEST_F(DailyRewardTest, AnUncollectedGiftIsOfferedAgainAndOpeningWritesNothing) {
    FinishTutorial();
    Visit();
    ASSERT_TRUE(DailyShown());
    EXPECT_FALSE(store().HasKey(SavedKeys::kDay));
    EXPECT_FALSE(store().HasKey(SavedKeys::kPreviousDay));
    Visit();
    EXPECT_TRUE(DailyShown());
    EXPECT_EQ(home->i_dailyCoin, 10000);
}

// The day that counts is the one the hangar opened on, not the moment of the press.
TEST_F(DailyRewardTest, CollectedAfterMidnightStoresTheDayTheHangarOpenedOn) {
    FinishTutorial();
    clock->now = LocalMoment(2027, 3, 5, 23, 59);
    Visit();
    Step(kSettle);
    clock->now = LocalMoment(2027, 3, 6, 0, 1);
    Tap(RewardPopups::kDailyCollectName);
    EXPECT_EQ(store().GetInt(SavedKeys::kPreviousDay, 0), 5);
    Visit();
    EXPECT_TRUE(DailyShown());
    EXPECT_EQ(home->i_dailyCoin, 25000);
}

// The popup takes 0.3 s to close; presses in that time, by finger or by call, pay nothing more.
TEST_F(DailyRewardTest, CollectPaysOncePerOpening) {
    FinishTutorial();
    Visit();
    Step(kSettle);
    const int before = Coins();
    const int clicks = Played("btn");  // the lists may have played it at start-up
    const int pops = Played("popupopen");
    EXPECT_GE(pops, 1);
    Tap(RewardPopups::kDailyCollectName);
    Tap(RewardPopups::kDailyCollectName);
    home->GetBtnDailyGot();
    EXPECT_EQ(Coins(), before + 10000);
    EXPECT_EQ(store().GetInt(SavedKeys::kDay, 0), 2);
    EXPECT_FALSE(Find(RewardPopups::kDailyCollectName)->interactable);
    EXPECT_EQ(Played("popupopen"), pops);
    EXPECT_EQ(Played("btn"), clicks + 1);
}

TEST_F(DailyRewardTest, NoDailyCheckBeforeTheTutorialIsFinished) {
    Visit();
    EXPECT_FALSE(DailyShown());
    EXPECT_FALSE(GiftShown());
}

TEST_F(DailyRewardTest, AnOutOfRangeStoredDayStartsTheSequenceAgain) {
    FinishTutorial();
    store().SetInt(SavedKeys::kDay, -3);
    Visit();
    ASSERT_TRUE(DailyShown());
    EXPECT_EQ(home->i_dailyCoin, 10000);
    Step(kSettle);
    Tap(RewardPopups::kDailyCollectName);
    EXPECT_EQ(store().GetInt(SavedKeys::kDay, 0), 2);
}

// On a visit that offers both, the gift opens first and the daily popup second, in the same call, so the
// daily popup lies on top and takes the presses.
TEST_F(DailyRewardTest, WithTheGiftAlsoDueTheDailyPopupIsOnTop) {
    FinishTutorial();
    store().SetInt(SavedKeys::kRewardCount, 2);  // this visit is the third: a free gift of 3000
    Visit();
    ASSERT_TRUE(GiftShown());
    ASSERT_TRUE(DailyShown());
    Step(kSettle);
    const int before = Coins();
    Tap(RewardPopups::kGiftFreeName);  // covered by the daily popup
    EXPECT_EQ(Coins(), before);
    Tap(RewardPopups::kDailyCollectName);
    EXPECT_EQ(Coins(), before + 10000);
    Step(kSettle);
    Tap(RewardPopups::kGiftFreeName);
    EXPECT_EQ(Coins(), before + 13000);
}
