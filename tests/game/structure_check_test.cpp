// The build's structure check on small trees of its own: game/'s folder order from ARCHITECTURE.md,
// and the two weapon sides kept apart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scratch.h"

namespace {
namespace fs = std::filesystem;

// exitCode holds the status from pclose, not the script's own code: on POSIX an exit with 1 comes
// back as 256, so the tests compare it with zero and nothing finer.
struct Check {
    int exitCode = 0;
    std::string output;
};

/// Runs the check on a tree of `files` (path, text) under a scratch folder, which it removes after.
Check RunOn(const std::vector<std::pair<std::string, std::string>>& files) {
    // The process id keeps test programs that run side by side in separate folders. Cases within
    // one process share the path, which is why RunOn clears it both before and after.
    const fs::path root = ScratchRoot() / ("ta-structure-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "engine");
    { std::ofstream(root / "ARCHITECTURE.md") << "Order:\n\n```\nsaved < weapons < battle\n```\n"; }
    for (const auto& [path, text] : files) {
        fs::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // cmake reads the tree.
        std::ofstream(root / path) << text;
    }
    // cmake writes its errors to stderr while popen reads stdout; without the redirect the
    // messages would never reach output.
    const std::string command =
        "cmake -DROOT=" + root.string() + " -P " + TA_SOURCE_DIR + "/cmake/check_structure.cmake 2>&1";
    Check check;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) check.output += buffer;
        check.exitCode = pclose(pipe);
    }
    fs::remove_all(root);
    return check;
}

TEST(StructureCheckTest, GameFoldersIncludeOnlyWhatSitsBelowThem) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        // Text the output must contain when the check refuses the tree.
        const char* says;  // nullptr: the tree passes
    };
    const Case cases[] = {
        {"downward",
         {{"game/battle/a.cpp", "#include \"game/weapons/b.h\"\n"}, {"game/weapons/b.h", ""}},
         nullptr},
        {"upward",
         {{"game/weapons/b.cpp", "#include \"game/battle/a.h\"\n"}, {"game/battle/a.h", ""}},
         "game/weapons/b.cpp: includes game/battle/, which sits above game/weapons/"},
        {"a folder the order leaves out",
         {{"game/extra/c.h", ""}},
         "game/extra/: not in ARCHITECTURE.md's order"},
        {"one weapon side includes the other",
         {{"game/weapons/enemy/e.cpp", "#include \"game/weapons/player/p.h\"\n"},
          {"game/weapons/player/p.h", ""}},
         "the enemy side includes the player side's weapons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Check check = RunOn(c.files);
        if (!c.says) {
            EXPECT_EQ(check.exitCode, 0) << check.output;
        } else {
            EXPECT_NE(check.exitCode, 0) << check.output;
            // The message is checked as well as the status, so a tree refused for some other
            // reason does not pass the case.
            EXPECT_NE(check.output.find(c.says), std::string::npos) << check.output;
        }
    }
}
}  // namespace
