// turret-arena: parses the command line and runs the game.
#include <cstdio>

#include "app/app_loop.h"
#include "app/battle_runs.h"
#include "app/career_sim.h"
#include "game/config/app_options.h"

int main(int argc, char** argv) {
    const AppOptions options = AppOptions::Parse(argc, argv);
    // Help is tested before errors, so a command line with both prints the usage to stdout and
    // returns 0; errors alone go to stderr and return 2.
    if (options.help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    if (!options.errors.empty()) {
        for (const std::string& error : options.errors)
            std::fprintf(stderr, "turret-arena: %s\n", error.c_str());
        std::fputs(AppOptions::Usage(), stderr);
        return 2;
    }
    // Battle runs win over the career simulator when both counts are above 0.
    if (options.battleRuns > 0) return RunBattleRuns(options);
    if (options.career > 0) return RunCareerSimulator(options);
    return RunApp(options);
}
