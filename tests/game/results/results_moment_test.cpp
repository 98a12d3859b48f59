// The results screen's greeting: a win and a loss read differently, on the same rewards and flow.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/results/confetti.h"
#include "game/results/results_moment.h"
#include "tests/game/results/results_fixture.h"

namespace {
class ResultsMomentTest : public ResultsTest {
  protected:
    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

struct MomentCase {
    int alive;
    const char* title;
    bool confetti;
};

TEST_F(ResultsMomentTest, AWinReadsVictoryWithConfettiAndALossReadsDefeatedOnTheSameRewards) {
    for (const MomentCase c :
         {MomentCase{0, ResultsMoment::kVictory, true}, MomentCase{1, ResultsMoment::kDefeated, false},
          MomentCase{9, ResultsMoment::kDefeated, false}}) {
        SCOPED_TRACE(c.alive);
        World::Reset();
        MakeBattle(3, c.alive);
        // The ranking board and the coin counter as the HUD has them.
        GameObject* hudRoot = hud->gameObject;
        hud->go_rankingBoard = GameObject::Create("Ranking", hudRoot);
        hud->go_coinGroup = GameObject::Create("CoinGroup", hudRoot);
        EndingUIManager* ending = Open();
        auto* moment = ending->gameObject->GetComponent<ResultsMoment>();
        ASSERT_NE(moment, nullptr);
        EXPECT_EQ(moment->text_title->text, c.title);
        EXPECT_EQ(ending->text_rankingValue->text, std::to_string(c.alive + 1));
        EXPECT_EQ(ending->text_rewardValueTrophy->text, std::to_string(ending->TrohphyRewardValue()));
        EXPECT_FALSE(hud->go_rankingBoard->activeSelf());
        EXPECT_EQ(hud->go_coinGroup->transform.parent(), &ending->gameObject->transform);

        StepSeconds(0.5f);
        EXPECT_EQ(moment->confetti->isPlaying(), c.confetti);
        // The screen's own steps keep their times: the wheel's start button is in by 1.7 s.
        StepSeconds(1.3f);
        EXPECT_EQ(ending->rt_btnNormalRulletStart->transform().localScale.x, 1);
        EXPECT_EQ(moment->img_backdrop->color.a, ResultsMoment::kBackdropAlpha);
        Step(static_cast<int>((Confetti::kSeconds)*60 + 0.5f));
        EXPECT_FALSE(moment->confetti->isPlaying());
    }
}
}  // namespace
