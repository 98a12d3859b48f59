#include "tests/support/app_runner.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "tests/support/scratch.h"

namespace {
// Runs without --data-dir get a data folder of this test process's own, never the player's real one:
// a game holds its folder for the length of its run, so tests running side by side must not share one.
// Its atlas cache goes beside it, so the runs of one test process draw the atlas once.
const std::string& PrivateDataHome() {
    static const std::string home = [] {
        std::error_code ec;
        const std::filesystem::path dir = ScratchRoot() / "app-home";
        std::filesystem::create_directories(dir, ec);
        return ec ? std::string() : dir.string();
    }();
    return home;
}
}  // namespace

AppRun RunExecutable(const std::string& executable, const std::string& args) {
    std::string environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
    std::string cache;
    if (args.find("--data-dir") == std::string::npos) {
        // The atlas cache goes with the data: into the private folder, or nowhere.
        if (!PrivateDataHome().empty())
            environment +=
                "XDG_DATA_HOME=" + PrivateDataHome() + " XDG_CACHE_HOME=" + PrivateDataHome() + "/cache ";
        else
            cache = " --no-atlas-cache";
    }
    const std::string command = environment + executable + " " + args + cache + " 2>&1";
    AppRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::optional<long> SummaryField(const std::string& output, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(output, m, std::regex("summary: .*\\b" + name + "=(-?\\d+)"))) return std::nullopt;
    return std::stol(m[1]);
}
