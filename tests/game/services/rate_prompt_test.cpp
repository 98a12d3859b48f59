/*
 * Exercises the rating prompt: when it is due, how its popup opens and closes, and what its button
 * does. The fixture builds a small popup by hand, swaps the platform's URL opener for a fake that
 * records addresses, and counts calls to the save hook. A press of the rate button saves first or
 * last but in either case saves, while the static page opener works without a prompt.
 */
#include "game/services/rate_prompt.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/platform/fake_services.h"
#include "engine/platform/services.h"
#include "tests/support/test_world.h"

namespace {

class RatePromptTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Logger::StartCapture();
        auto fake = std::make_unique<FakeUrlOpener>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty.
        opener = fake.get();
        Platform::Install(std::move(fake));

        prompt = GameObject::Create("Results")->AddComponent<RatePrompt>();
        // Created inactive, so finding it active later shows that RatePopupOn opened it.
        GameObject* group = GameObject::Create("RateGroup", prompt->gameObject, false);
        prompt->go_rateGroup = group;
        prompt->rt_ratePopup = GameObject::Create("RatePopup", group)->AddComponent<RectTransform>();
        prompt->str_storeUrl = "https://store.example/turret-arena";
        prompt->SaveRated = [this] { ++saves; };
    }

    FakeUrlOpener* opener = nullptr;  // owned by the platform until the next test installs another
    RatePrompt* prompt = nullptr;
    int saves = 0;
};

TEST_F(RatePromptTest, OpensAfterTenFinishedBattlesUntilRated) {
    struct Case {
        int adCount;
        bool rated, opens;
    };
    // The count must be above 10: 10 stays shut and 11 opens. Once rated is set, the same 11 no
    // longer opens it.
    const Case cases[] = {{1, false, false}, {10, false, false}, {11, false, true},
                          {40, false, true}, {11, true, false},  {0, false, false}};
    for (const Case& c : cases)
        EXPECT_EQ(RatePrompt::ShouldOpen(c.adCount, c.rated), c.opens) << c.adCount << " " << c.rated;
}

TEST_F(RatePromptTest, PopupScalesInAndOutAndCloses) {
    prompt->RatePopupOn();
    EXPECT_TRUE(prompt->go_rateGroup->activeSelf());
    EXPECT_FLOAT_EQ(prompt->rt_ratePopup->transform().localScale.x, 0);
    Step(40);  // 0.5 s and a little more
    EXPECT_FLOAT_EQ(prompt->rt_ratePopup->transform().localScale.x, 1);

    prompt->RatePopupOff();
    // The group is the popup's parent, so it has to stay active while the popup shrinks. It is
    // still on after 10 frames and off by 30.
    Step(10);
    EXPECT_TRUE(prompt->go_rateGroup->activeSelf());  // still closing
    Step(20);
    EXPECT_FALSE(prompt->go_rateGroup->activeSelf());
}

TEST_F(RatePromptTest, RateButtonSavesOpensTheStorePageAndCloses) {
    prompt->RatePopupOn();
    Step(40);
    prompt->GetBtnRateBtn();
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(opener->opened[0], "https://store.example/turret-arena");
    Step(30);
    EXPECT_FALSE(prompt->go_rateGroup->activeSelf());
}

TEST_F(RatePromptTest, StorePageThatIsNotHttpsIsRefused) {
    for (const char* url : {"http://store.example/game", "file:///etc/passwd", "", "https://a b/c"}) {
        prompt->str_storeUrl = url;
        prompt->GetBtnRateBtn();
        EXPECT_TRUE(opener->opened.empty()) << url;
    }
    EXPECT_TRUE(Logger::CapturedContains("is not an https address"));
    EXPECT_EQ(saves, 4);  // pressing the button is what counts
}

TEST_F(RatePromptTest, OtherRateButtonsOpenThePageWithoutTouchingTheFlag) {
    // Called on the class, not on the prompt, so there is no SaveRated hook for it to run.
    EXPECT_TRUE(RatePrompt::OpenStorePage("https://store.example/turret-arena"));
    EXPECT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(saves, 0);
}

}  // namespace
