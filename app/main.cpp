// turret-arena: parses the command line and runs the game.
#include <cstdio>

#include "app/app_loop.h"
#include "app/battle_runs.h"
#include "app/career_sim.h"
#include "engine/core/log.h"
#include "game/config/app_options.h"
#include "game/config/startup.h"
#include "game/game_setup.h"

int main(int argc, char** argv) {
    const AppOptions options = AppOptions::Parse(argc, argv);
    if (options.help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    if (!options.errors.empty()) {
        for (const std::string& error : options.errors)
            std::fprintf(stderr, "turret-arena: %s\n", error.c_str());
        std::fputs(AppOptions::Usage(), stderr);
        return RefuseRun(kStartupErrorExitCode);
    }
#ifdef __EMSCRIPTEN__
    // In a browser the console is the developer tools' and the log file sits in IndexedDB, out of reach:
    // every line goes to both.
    Logger::SetConsoleEverything(true);
#else
    Logger::SetConsoleEverything(options.logConsole);
#endif
    if (options.battleRuns > 0) return RunBattleRuns(options);
    if (options.career > 0) return RunCareerSimulator(options);
    return RunApp(options);
}
