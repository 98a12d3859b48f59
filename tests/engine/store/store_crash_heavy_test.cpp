// Crash safety of the SQLite preference store: a child process writes an increasing counter to several
// keys, one frame at a time (a write is acknowledged once its frame's commit has returned), and is killed
// with SIGKILL at a random moment; after every kill the store must hold, for each key, the last value
// acknowledged or the one after it (which may have committed just before the kill), never a torn, foreign
// or lost value.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/store/sqlite_pref_store.h"
#include "tests/support/store_test_support.h"

namespace {
constexpr int kKeys = 5;
constexpr int kRounds = 150;
constexpr int kMinRounds = 50;
constexpr auto kBudget = std::chrono::seconds(25);
constexpr int kAbsent = INT_MIN;

struct Ack {
    int32_t key;
    int32_t value;
};

std::string KeyName(int index) {
    return "i_crashCounter" + std::to_string(index);
}

// Never returns: writes counter values start, start+1, ... to every key, one frame per value, acknowledging
// the frame's writes on `ackFd` once its commit has returned.
[[noreturn]] void RunWriter(const std::string& dataDir, int start, int ackFd) {
    Logger::SetEcho(false);
    auto store = SqlitePrefStore::Open(dataDir);
    if (!store->IsOpen()) _exit(3);
    for (int value = start;; ++value) {
        for (int key = 0; key < kKeys; ++key) store->SetInt(KeyName(key), value);
        store->Commit();
        if (store->Health() != PrefStoreHealth::Ok) _exit(5);
        for (int key = 0; key < kKeys; ++key) {
            const Ack ack{key, value};
            if (write(ackFd, &ack, sizeof ack) != sizeof ack) _exit(4);
        }
    }
}

// Reads whatever acknowledgements are in the pipe within `timeoutMs`; false once the pipe is closed.
bool ReadAcks(int fd, int timeoutMs, std::array<int, kKeys>& lastAcked) {
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, timeoutMs) <= 0) return true;
    std::array<Ack, 256> acks;
    const ssize_t n = read(fd, acks.data(), sizeof acks);
    if (n <= 0) return false;
    // Each Ack is smaller than PIPE_BUF, so writes are atomic, but a read may still split the stream.
    EXPECT_EQ(n % static_cast<ssize_t>(sizeof(Ack)), 0);
    for (ssize_t i = 0; i < n / static_cast<ssize_t>(sizeof(Ack)); ++i)
        lastAcked[acks[i].key] = acks[i].value;
    return true;
}

TEST(StoreCrashTest, KilledWriterNeverLeavesATornOrLostValue) {
    StoreTestDir dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMs(5, 50);

    std::array<int, kKeys> stored;  // what the store held after the previous round
    stored.fill(kAbsent);
    int next = 1;  // first counter value of the next round, above everything written so far
    int rounds = 0;
    int roundsWithWrites = 0;
    const auto began = std::chrono::steady_clock::now();

    for (; rounds < kRounds && std::chrono::steady_clock::now() - began < kBudget; ++rounds) {
        SCOPED_TRACE("round " + std::to_string(rounds));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(dir.Path(), next, fds[1]);
        }
        close(fds[1]);

        std::array<int, kKeys> lastAcked;
        lastAcked.fill(kAbsent);
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs(random));
        for (auto now = std::chrono::steady_clock::now(); now < killAt;
             now = std::chrono::steady_clock::now()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - now).count();
            if (!ReadAcks(fds[0], static_cast<int>(left) + 1, lastAcked)) break;
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        while (ReadAcks(fds[0], 1000, lastAcked)) {
        }
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        Logger::StartCapture();
        auto store = SqlitePrefStore::Open(dir.Path());
        ASSERT_TRUE(store->IsOpen());
        bool wrote = false;
        const int start = next;
        for (int key = 0; key < kKeys; ++key) {
            const int value = store->GetInt(KeyName(key), kAbsent);
            // The write in flight at the kill may or may not have committed; nothing else is possible.
            const int floor = lastAcked[key] != kAbsent ? lastAcked[key] : stored[key];
            const int inFlight = lastAcked[key] != kAbsent ? lastAcked[key] + 1 : start;
            EXPECT_TRUE(value == floor || value == inFlight)
                << KeyName(key) << " holds " << value << ", expected " << floor << " or " << inFlight;
            wrote = wrote || value != stored[key];
            if (value != kAbsent) stored[key] = value;
            if (value != kAbsent && value >= next) next = value + 1;
        }
        roundsWithWrites += wrote ? 1 : 0;
        EXPECT_FALSE(Logger::CapturedContains("moved it aside")) << "the database was treated as damaged";
        EXPECT_FALSE(Logger::CapturedContains("the value of key")) << "a value was treated as damaged";
        Logger::StopCapture();
        store.reset();
        if (HasFailure()) break;
    }
    EXPECT_GE(rounds, kMinRounds) << "ran out of time";
    EXPECT_GT(roundsWithWrites, rounds / 2) << "most kills should land after some writes";
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.damaged").empty());
}
}  // namespace
