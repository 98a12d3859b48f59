// Cost of the preference store: one committed write and one read through the SQLite store, next to a
// plain single-file store (write temp, fsync, rename, fsync folder: two syncs) and an append-only log
// (append one line, one fdatasync: the same single sync a WAL commit pays), so that the database's
// share shows, and the AEAD alone (seal and open of one value).
//
// Files go under $TMPDIR (default /tmp); point it at the disk you care about, since fsync dominates.
// Each benchmark reports the median over repetitions; the timed ones also report "op_median_us", the median
// of single operations, which fsync's long tail would otherwise hide.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/pref_seal.h"
#include "engine/store/sqlite_pref_store.h"
#include "engine/store/store_files.h"
#include "tests/support/store_test_support.h"

namespace {
// About as many keys as a player with a dozen turrets has.
constexpr int kKeys = 60;

std::string KeyName(int i) {
    return "str_turretLevel" + std::to_string(i);
}

// The comparison: every value in one text file, replaced whole on each write.
class FileStore {
  public:
    explicit FileStore(std::string path_) : path(std::move(path_)) {}
    int GetInt(const std::string& key, int defaultValue) const {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : it->second;
    }
    void SetInt(const std::string& key, int value) {
        values[key] = value;
        std::string text;
        for (const auto& [name, stored] : values) text += name + '=' + std::to_string(stored) + '\n';
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        if (!WriteFileAtomically(path, std::span(bytes, text.size()), 0600).empty()) std::abort();
    }
    void Load() {
        values.clear();
        const std::vector<uint8_t> bytes = ReadWholeFile(path);
        const std::string text(bytes.begin(), bytes.end());
        for (size_t start = 0; start < text.size();) {
            const size_t end = text.find('\n', start);
            const size_t equals = text.find('=', start);
            values[text.substr(start, equals - start)] = std::stoi(text.substr(equals + 1, end - equals - 1));
            start = end + 1;
        }
    }

  private:
    std::string path;
    std::map<std::string, int> values;
};

// The fair one-sync comparison: each write appends "key=value" to a log kept open and syncs its data
// once; loading replays the log, the last line of a key winning.
class AppendLogStore {
  public:
    explicit AppendLogStore(std::string path_) : path(std::move(path_)) {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0) std::abort();
    }
    ~AppendLogStore() { ::close(fd); }
    AppendLogStore(const AppendLogStore&) = delete;
    AppendLogStore& operator=(const AppendLogStore&) = delete;

    int GetInt(const std::string& key, int defaultValue) const {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : it->second;
    }
    void SetInt(const std::string& key, int value) {
        values[key] = value;
        const std::string line = key + '=' + std::to_string(value) + '\n';
        if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
            ::fdatasync(fd) != 0)
            std::abort();
    }
    void Load() {
        values.clear();
        const std::vector<uint8_t> bytes = ReadWholeFile(path);
        const std::string text(bytes.begin(), bytes.end());
        for (size_t start = 0; start < text.size();) {
            const size_t end = text.find('\n', start);
            const size_t equals = text.find('=', start);
            values[text.substr(start, equals - start)] = std::stoi(text.substr(equals + 1, end - equals - 1));
            start = end + 1;
        }
    }

  private:
    std::string path;
    int fd = -1;
    std::map<std::string, int> values;
};

// Runs `op` once per iteration, timing each run, and reports the median of the single runs.
template <typename Op>
void TimeEach(benchmark::State& state, Op op) {
    std::vector<double> micros;
    micros.reserve(4096);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        op();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (micros.empty()) return;
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    state.counters["op_median_us"] = micros[micros.size() / 2];
}

void BM_SqliteStoreWrite(benchmark::State& state) {
    StoreTestDir dir(std::filesystem::temp_directory_path());
    auto store = SqlitePrefStore::Open(dir.Path());
    for (int i = 0; i < kKeys; ++i) store->SetInt(KeyName(i), i);
    store->Commit();
    int value = 0;
    // One frame with one save: the write, then the frame's commit.
    TimeEach(state, [&] {
        store->SetInt("I_coin", ++value);
        store->Commit();
    });
}

// The frame that ends a battle, on a fresh data folder: the results screen counts the battle and banks
// the trophies, and both saves reach the disk in the frame's one commit.
void BM_SqliteBattleEndFrame(benchmark::State& state) {
    StoreTestDir dir(std::filesystem::temp_directory_path());
    auto store = SqlitePrefStore::Open(dir.Path());
    int value = 0;
    TimeEach(state, [&] {
        ++value;
        store->SetInt("i_adCount", value);
        store->SetInt("I_trophy", value * 5);
        store->Commit();
    });
}

void BM_SqliteStoreRead(benchmark::State& state) {
    StoreTestDir dir(std::filesystem::temp_directory_path());
    auto store = SqlitePrefStore::Open(dir.Path());
    for (int i = 0; i < kKeys; ++i) store->SetInt(KeyName(i), i);
    store->SetInt("I_coin", 5000);
    store->Commit();
    TimeEach(state, [&] { benchmark::DoNotOptimize(store->GetInt("I_coin", 0)); });
}

void BM_SqliteStoreOpen(benchmark::State& state) {
    StoreTestDir dir(std::filesystem::temp_directory_path());
    {
        auto store = SqlitePrefStore::Open(dir.Path());
        for (int i = 0; i < kKeys; ++i) store->SetInt(KeyName(i), i);
    }
    TimeEach(state, [&] { benchmark::DoNotOptimize(SqlitePrefStore::Open(dir.Path())); });
}

void BM_FileStoreWrite(benchmark::State& state) {
    StoreTestDir dir(std::filesystem::temp_directory_path());
    FileStore store(dir.File("prefs.txt"));
    for (int i = 0; i < kKeys; ++i) store.SetInt(KeyName(i), i);
    int value = 0;
    TimeEach(state, [&] { store.SetInt("I_coin", ++value); });
}

void BM_FileStoreRead(benchmark::State& state) {
    StoreTestDir dir(std::filesystem::temp_directory_path());
    FileStore store(dir.File("prefs.txt"));
    for (int i = 0; i < kKeys; ++i) store.SetInt(KeyName(i), i);
    store.SetInt("I_coin", 5000);
    TimeEach(state, [&] { benchmark::DoNotOptimize(store.GetInt("I_coin", 0)); });
}

void BM_FileStoreLoad(benchmark::State& state) {
    StoreTestDir dir(std::filesystem::temp_directory_path());
    FileStore store(dir.File("prefs.txt"));
    for (int i = 0; i < kKeys; ++i) store.SetInt(KeyName(i), i);
    TimeEach(state, [&] { store.Load(); });
}

void BM_AppendLogStoreWrite(benchmark::State& state) {
    StoreTestDir dir(std::filesystem::temp_directory_path());
    AppendLogStore store(dir.File("prefs.log"));
    for (int i = 0; i < kKeys; ++i) store.SetInt(KeyName(i), i);
    int value = 0;
    TimeEach(state, [&] { store.SetInt("I_coin", ++value); });
}

void BM_AppendLogStoreLoad(benchmark::State& state) {
    StoreTestDir dir(std::filesystem::temp_directory_path());
    AppendLogStore store(dir.File("prefs.log"));
    for (int i = 0; i < kKeys; ++i) store.SetInt(KeyName(i), i);
    TimeEach(state, [&] { store.Load(); });
}

void BM_SealValue(benchmark::State& state) {
    const SealKey key = SealKey::Generate();
    const std::array<uint8_t, 4> plain = {1, 2, 3, 4};
    for (auto _ : state) benchmark::DoNotOptimize(SealPrefValue(key, PrefType::Int, "I_coin", plain));
}

void BM_OpenValue(benchmark::State& state) {
    const SealKey key = SealKey::Generate();
    const std::array<uint8_t, 4> plain = {1, 2, 3, 4};
    const SealedValue value = SealPrefValue(key, PrefType::Int, "I_coin", plain);
    std::array<uint8_t, 4> out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(OpenPrefValue(key, PrefType::Int, "I_coin", value.nonce, value.sealed, out));
        benchmark::ClobberMemory();
    }
}

void Configure(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_SqliteStoreWrite)->Apply(Configure);
BENCHMARK(BM_SqliteBattleEndFrame)->Apply(Configure);
BENCHMARK(BM_FileStoreWrite)->Apply(Configure);
BENCHMARK(BM_AppendLogStoreWrite)->Apply(Configure);
BENCHMARK(BM_SqliteStoreRead)->Apply(Configure);
BENCHMARK(BM_FileStoreRead)->Apply(Configure);
BENCHMARK(BM_SqliteStoreOpen)->Apply(Configure);
BENCHMARK(BM_FileStoreLoad)->Apply(Configure);
BENCHMARK(BM_AppendLogStoreLoad)->Apply(Configure);
BENCHMARK(BM_SealValue)->Apply(Configure);
BENCHMARK(BM_OpenValue)->Apply(Configure);
}  // namespace

int main(int argc, char** argv) {
    Logger::SetEcho(false);
    if (!EnsureSodium()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
