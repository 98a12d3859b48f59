#include "game/results/rullet_landing.h"

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "tests/game/results/results_fixture.h"

TEST(RulletLanding, EachQuarterTakesItsUpperBoundary) {
    const std::pair<float, int> cases[] = {{0, 0},      {45, 0},      {90, 0},  {90.01f, 1},
                                           {180, 1},    {180.01f, 2}, {270, 2}, {270.01f, 3},
                                           {359.9f, 3}, {360, 0},     {-90, 2}};
    for (const auto& [angle, segment] : cases) EXPECT_EQ(RulletLanding::Segment(angle), segment) << angle;
}

// The wheel's resting angle picks the multiplier of its own table, and only the normal wheel logs.
TEST_F(ResultsTest, LandingPaysTheBaseTimesTheQuarterMultiplier) {
    struct Case {
        float angle;
        bool normal;
        const char* label;
        int multiplier;
    };
    const Case cases[] = {{0, true, "x1", 1},   {90, true, "x1", 1},   {180, true, "x2", 2},
                          {270, true, "x1", 1}, {300, true, "x3", 3},  {0, false, "x4", 4},
                          {90, false, "x4", 4}, {180, false, "x5", 5}, {270, false, "x6", 6},
                          {300, false, "x7", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << (c.normal ? " normal" : " ads"));
        TearDown();
        SetUp();
        MakeBattle(5, 0);
        Open();
        const Ref<RectTransform>& wheel = c.normal ? ui->rt_rulletNormal : ui->rt_rulletAds;
        wheel->transform().SetLocalRotation(c.angle);
        if (c.normal) {
            ui->Result();
        } else {
            ui->ResultAds();
        }
        EXPECT_EQ(ui->resultCoinValue, 70000 * c.multiplier);
        EXPECT_EQ(ui->text_xNum->text, c.label);
        EXPECT_EQ(LogCount("resultCoinValue ==  "), c.normal ? 1 : 0);
        if (c.normal) {
            EXPECT_TRUE(
                Logger::CapturedContains("resultCoinValue ==  " + std::to_string(ui->resultCoinValue)));
        }
    }
}

TEST_F(ResultsTest, NormalLandingDimsTheThreeLosingQuarters) {
    MakeBattle(3, 2);
    Open();
    ui->rt_rulletNormal->transform().SetLocalRotation(180);
    ui->Result();
    Step(30);
    for (int i = 0; i < 4; ++i) {
        const Color colour = ui->imgRulletNormal[i]->color;
        if (i == 1) {
            EXPECT_EQ(colour.a, 1) << i;
        } else {
            EXPECT_NEAR(colour.a, 0.3f, 1e-4f) << i;
            EXPECT_EQ(colour.r, 0) << i;
        }
    }
}

// The multipliers ride round with the wheel but always read level, wherever it comes to rest.
TEST_F(ResultsTest, WheelCaptionsStayUprightWhereverTheWheelRests) {
    MakeBattle(3, 2);
    Open();
    ui->rt_rulletAds->gameObject->SetActive(true);  // as the ad wheel comes in
    for (const float angle : {0.0f, 90.0f, 180.0f, 237.5f}) {
        for (const Ref<RectTransform>* wheel : {&ui->rt_rulletNormal, &ui->rt_rulletAds}) {
            (*wheel)->transform().SetLocalRotation(angle);
            Step();
            for (int k = 0; k < 4; ++k) {
                GameObject* caption = (*wheel)->gameObject->FindChild((*wheel)->gameObject->name + "Caption" +
                                                                      std::to_string(k));
                ASSERT_TRUE(caption);
                EXPECT_NEAR(Mathf::DeltaAngle(caption->transform.rotation(), 0), 0, 1e-3f)
                    << angle << " " << k;
            }
        }
    }
}

// Pressing twice must not start a second routine that would turn the wheel twice per frame.
TEST_F(ResultsTest, PressingAStartButtonTwiceSpinsOnce) {
    MakeBattle(5, 0);
    Open();
    Step(90);  // the start button has popped in
    const float resting = ui->rt_rulletNormal->transform().localRotation();
    ui->GetBtnRulletNormal();
    ui->GetBtnRulletNormal();
    EXPECT_FALSE(ui->rt_btnNormalRulletStart->gameObject->GetComponent<Button>()->interactable);

    // One spin's course at the test's frame time, replayed on its own: the wheel must end exactly there.
    RulletSpin spin;
    float angle = resting;
    while (!spin.landed) angle = Mathf::Repeat360(angle - spin.Step(1 / 60.f));
    ASSERT_TRUE(StepUntil([&] { return LogCount("resultCoinValue ==  ") > 0; }));
    Step(300);
    EXPECT_EQ(LogCount("resultCoinValue ==  "), 1);
    EXPECT_EQ(ui->rt_rulletNormal->transform().localRotation(), angle);
    const int multiplier = ui->resultCoinValue / 70000;
    EXPECT_EQ(ui->resultCoinValue % 70000, 0);
    EXPECT_EQ(multiplier, RulletLanding::NormalMultiplier(
                              RulletLanding::Segment(ui->rt_rulletNormal->transform().localRotation())));
}

// Each quarter of the round wheel is the same quarter-disc picture turned so its corner sits on the
// wheel's centre: the segment a landing names is the one drawn under the pointer.
TEST_F(ResultsTest, WheelQuartersMeetAtTheCentreWithTheirRoundSideOutwards) {
    MakeBattle(3, 2);
    Open();
    ASSERT_EQ(ui->imgRulletNormal.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        Image* image = ui->imgRulletNormal[k].get();
        ASSERT_NE(image, nullptr);
        auto* rt = image->gameObject->GetComponent<RectTransform>();
        // The picture's round-side-out corner (its bottom-left) after the quarter's turn.
        const Vector2 half = rt->sizeDelta / 2;
        const Vector2 corner = Mathf::Rotate({-half.x, -half.y}, image->transform().localRotation());
        EXPECT_NEAR(rt->anchoredPosition.x + corner.x, 0, 1e-3f) << k;
        EXPECT_NEAR(rt->anchoredPosition.y + corner.y, 0, 1e-3f) << k;
    }
}
