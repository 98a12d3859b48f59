/*
 * Starts copies of the running executable with their output sent to log files, and prepares what
 * such copies share. RunChildren keeps up to the given number of children alive, starting new ones
 * through Spawn and reporting each end to its caller. PrepareSharedAtlas uses it for a single
 * child that fills an atlas cache, whose folder AddSharedFlags then passes on to later children.
 */
#include "app/child_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <ctime>
#include <map>

extern char** environ;

namespace fs = std::filesystem;

namespace {
pid_t Spawn(const std::string& self, const ChildRun& run) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 must be opened on the log before it is duplicated to 2. Both then share one
    // open file and one write position, so stdout and stderr do not overwrite each other.
    posix_spawn_file_actions_addopen(&actions, 1, run.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The array only borrows the strings of self and run.args, which outlive the spawn call, and
    // it must end with a null pointer.
    std::vector<char*> argv{const_cast<char*>(self.c_str())};
    for (const std::string& a : run.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}
}  // namespace

void RunChildren(int count, int jobs, const std::function<ChildRun(int)>& make,
                 const std::function<void(int, int)>& finished) {
    std::error_code ec;
    const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
    std::map<pid_t, int> running;
    int next = 0;
    while (next < count || !running.empty()) {
        while (next < count && static_cast<int>(running.size()) < jobs) {
            const int i = next++;
            const ChildRun run = make(i);
            fs::create_directories(run.logFile.parent_path(), ec);
            const pid_t pid = Spawn(self, run);
            if (pid < 0)
                finished(i, -1);
            else
                running[pid] = i;
        }
        // Nothing is left to wait for, for example when every remaining start failed and was
        // already reported with -1.
        if (running.empty()) break;
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0) break;
        const auto it = running.find(done);
        if (it == running.end()) continue;
        const int i = it->second;
        running.erase(it);
        // A child ended by a signal has no exit code of its own, so it is reported as -1, like one
        // that could not start.
        finished(i, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
}

void AddSharedFlags(std::vector<std::string>& args, const AppOptions& options) {
    if (!options.settingsFile.empty()) args.insert(args.end(), {"--settings", options.settingsFile});
    if (!options.atlasCache) args.push_back("--no-atlas-cache");
    if (!options.sharedAtlasDir.empty())
        args.insert(args.end(), {"--atlas-cache-dir", options.sharedAtlasDir});
    // A child's output is its log file: every line goes there, and the parent reads it.
    args.push_back("--log-console");
}

std::string PrepareSharedAtlas(const AppOptions& options, const fs::path& run) {
    if (!options.atlasCache) return {};
    if (!options.sharedAtlasDir.empty()) return options.sharedAtlasDir;
    // One headless frame in a folder of its own draws the art with this run's settings and stores
    // the packed atlas in that folder's cache.
    const fs::path folder = run / "atlas";
    std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", (folder / "data").string()};
    // No shared folder is set at this point, so the child gets no cache folder flag and uses the
    // cache under its own data folder, where the check below looks for atlas.bin.
    AddSharedFlags(args, options);
    int exitCode = -1;
    RunChildren(
        1, 1,
        [&](int) {
            return ChildRun{args, folder / "run.log"};
        },
        [&](int, int code) { exitCode = code; });
    std::error_code ec;
    const fs::path cache = folder / "data" / "cache";
    if (exitCode != 0 || !fs::is_regular_file(cache / "atlas.bin", ec)) {
        std::fprintf(
            stderr,
            "turret-arena: the shared sprite atlas could not be made (see %s); each run draws its own\n",
            (folder / "run.log").string().c_str());
        return {};
    }
    return cache.string();
}

fs::path NewRunFolder(const std::string& parent, const std::string& prefix, std::string& error) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    // Two runs started in the same second get their own folders: the second one is numbered.
    fs::path folder = fs::path(parent) / (prefix + stamp);
    std::error_code ec;
    // The numbering starts at 2, so the second folder of a second ends in "-2". If exists itself
    // fails it returns false, the loop ends, and create_directories reports the trouble.
    for (int n = 2; fs::exists(folder, ec); ++n)
        folder = fs::path(parent) / (prefix + stamp + "-" + std::to_string(n));
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return {};
    }
    return folder;
}
