#include "tests/support/app_runner.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <regex>

AppRun RunExecutable(const std::string& executable, const std::string& args) {
    // A run keeps its atlas cache in its own data folder; one without a data folder leaves the
    // user's cache folder alone.
    const std::string cache = args.find("--data-dir") == std::string::npos ? " --no-atlas-cache" : "";
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + executable + " " + args + cache + " 2>&1";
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
