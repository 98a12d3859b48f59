// A collected reward survives a kill at any frame between the collect press and the payment: the press
// saves it as a pending payment, the payment adds the coins and clears it in one commit, and the next
// start pays what was pending, once. Each round runs the real results screen on the SQLite store in a
// child process and kills it with SIGKILL at the end of one frame.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/store/sqlite_pref_store.h"
#include "game/saved/pending_payment.h"
#include "tests/game/results/results_fixture.h"
#include "tests/support/store_test_support.h"

namespace {
constexpr int kStartCoins = 1000;
constexpr int kLastFrame = 70;  // the payment lands about 40 frames after the press

// In the child: plays to the collect press, presses, runs `frames` frames, reports the result on `out`,
// and dies by SIGKILL.
class KilledResults : public ResultsTest {
  public:
    [[noreturn]] void Run(const std::string& dataDir, int frames, int out) {
        Logger::SetEcho(false);
        PrefStore::Install(SqlitePrefStore::Open(dataDir));
        Random::Seed(7);
        MakeBattle(5, 0);
        Open();
        Step(90);
        ui->GetBtnRulletNormal();
        if (!StepUntil([&] { return CollectShown(); })) _exit(3);
        const int result = ui->resultCoinValue;
        if (write(out, &result, sizeof result) != sizeof result) _exit(4);
        ui->GetBtnResultCoinGetBtn();
        Step(frames);
        raise(SIGKILL);
        _exit(5);
    }
    void TestBody() override {}
};

TEST_F(ResultsTest, CollectedCoinsSurviveAKillAtEveryFrameBeforeThePayment) {
    int paidByTheScreen = 0;
    int paidAtStart = 0;
    for (int frames = 1; frames <= kLastFrame; ++frames) {
        SCOPED_TRACE("killed " + std::to_string(frames) + " frames after the press");
        StoreTestDir dir;
        {
            auto seed = SqlitePrefStore::Open(dir.Path());
            seed->SetInt(SavedKeys::kCoin, kStartCoins);
        }
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            KilledResults().Run(dir.Path(), frames, pipeFds[1]);
        }
        close(pipeFds[1]);
        int result = 0;
        const bool reported = read(pipeFds[0], &result, sizeof result) == sizeof result;
        close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(reported);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ASSERT_GT(result, 0);

        {
            auto store = SqlitePrefStore::Open(dir.Path());
            const int onDisk = store->GetInt(SavedKeys::kCoin, 0);
            ASSERT_TRUE(onDisk == kStartCoins || onDisk == kStartCoins + result) << onDisk;
            (onDisk == kStartCoins ? paidAtStart : paidByTheScreen)++;
        }
        // Two starts: the first pays what was pending, the second pays nothing more.
        for (int start = 0; start < 2; ++start) {
            PrefStore::Install(SqlitePrefStore::Open(dir.Path()));
            GameObject* object = GameObject::Create("GameDataManager", nullptr, false);
            GameDataManager* manager = object->AddComponent<GameDataManager>();
            object->SetActive(true);
            PrefStore::Current().Commit();
            EXPECT_EQ(manager->i_coin, kStartCoins + result);
            EXPECT_FALSE(PendingPayment::Read());
            World::Reset();
            PrefStore::Install(nullptr);
        }
    }
    // The window was covered from both sides.
    EXPECT_GT(paidAtStart, 10);
    EXPECT_GT(paidByTheScreen, 10);
}
}  // namespace
