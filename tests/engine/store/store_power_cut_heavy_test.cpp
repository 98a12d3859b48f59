// Power cuts, not only kills: the file layer undoes every write that no completed sync followed, at a
// random call of a random frame, and the store is opened again. A write is acknowledged once the commit of
// its frame has returned with the store healthy; no acknowledged write may ever be lost, no commit may be
// reported lost when none was, and nothing may be moved aside.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/store/sqlite_pref_store.h"
#include "tests/support/fault_vfs.h"
#include "tests/support/store_test_support.h"

namespace {
constexpr int kRounds = 1000;
constexpr int kKeys = 6;

std::string KeyName(int index) {
    return "i_powerCounter" + std::to_string(index);
}

TEST(StorePowerCutTest, NoAcknowledgedWriteIsEverLost) {
    StoreTestDir dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    Logger::SetEcho(false);
    Logger::StartCapture();
    SqliteStoreOptions options;
    options.vfs = FaultVfs::kName;

    std::map<int, int> acked;     // key -> last acknowledged value (absent: never written)
    std::map<int, int> inFlight;  // key -> value of the frame the cut hit
    int counter = 0;
    int cutsDuringCommit = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        FaultVfs::Reset();
        auto store = SqlitePrefStore::Open(dir.Path(), options);
        ASSERT_TRUE(store->IsOpen()) << store->Problem();
        for (int key = 0; key < kKeys; ++key) {
            const int read = store->GetInt(KeyName(key), -1);
            const auto ack = acked.find(key);
            const auto flying = inFlight.find(key);
            const bool fine = (ack == acked.end() ? read == -1 : read == ack->second) ||
                              (flying != inFlight.end() && read == flying->second);
            ASSERT_TRUE(fine) << KeyName(key) << " reads " << read;
            if (read != -1) acked[key] = read;
        }
        ASSERT_FALSE(Logger::CapturedContains("were lost")) << Logger::Captured().back();
        ASSERT_FALSE(Logger::CapturedContains("another store"));
        ASSERT_FALSE(Logger::CapturedContains("moved it aside"));
        inFlight.clear();

        FaultVfs::TrackUnsynced(true);
        FaultVfs::FailFrom(std::uniform_int_distribution<int>(1, 80)(random));
        for (int frame = 0; frame < 30; ++frame) {
            std::map<int, int> written;
            const int writes = std::uniform_int_distribution<int>(1, kKeys)(random);
            for (int i = 0; i < writes; ++i) {
                const int key = std::uniform_int_distribution<int>(0, kKeys - 1)(random);
                written[key] = ++counter;
                store->SetInt(KeyName(key), counter);
            }
            store->Commit();
            if (store->Health() != PrefStoreHealth::Ok || FaultVfs::Failed()) {
                // Not acknowledged: the cut came during this frame's commit (or its record).
                if (store->Health() == PrefStoreHealth::Ok) {
                    for (auto& [key, value] : written) acked[key] = value;
                } else {
                    inFlight = written;
                    ++cutsDuringCommit;
                }
                break;
            }
            for (auto& [key, value] : written) acked[key] = value;
        }
        store.reset();  // closing fails too: the power is gone
        FaultVfs::PowerCut();
    }
    EXPECT_GT(cutsDuringCommit, kRounds / 4);
    Logger::StopCapture();
    Logger::SetEcho(true);
}
}  // namespace
