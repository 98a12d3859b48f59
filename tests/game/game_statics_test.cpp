// The one list of the game's globals: every static Instance in game/ is on it, the reset clears what it
// names, and ARCHITECTURE.md's table is the list.
#include "game/game_statics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/art/cosmetic_random.h"
#include "game/hangar/hangar_startup.h"
#include "game/services/store_notice.h"

namespace {
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty text, so a wrong path shows up in the callers as a
// name or table that was not found.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> ListedNames() {
    std::set<std::string> names;
    for (const GameGlobal& global : GameGlobals()) names.insert(global.name);
    return names;
}

/// "Class::Instance" for every class in game/ that declares a static pointer named Instance or sInstance.
std::set<std::string> DeclaredInstances() {
    // Nothing between the name and the brace may be a semicolon, so a forward declaration such as
    // "class Foo;" is not taken for a class head, while a list of base classes is allowed.
    const std::regex classHead(R"((?:class|struct)\s+(\w+)[^;{]*\{)");
    // Matches "static Foo* Instance" and "static inline Foo *sInstance" and captures the member's
    // name. The word boundary keeps out longer names such as InstanceCount.
    const std::regex instance(R"(static\s+(?:inline\s+)?\w+\s*\*\s*(s?Instance)\b)");
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TA_SOURCE_DIR) / "game")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string text = ReadFile(entry.path());
        for (auto m = std::sregex_iterator(text.begin(), text.end(), instance); m != std::sregex_iterator();
             ++m) {
            // The class it belongs to: the last class head opened before it.
            const std::string before = text.substr(0, static_cast<size_t>(m->position()));
            // Stays "?" when no class head comes before the pointer. The name "?::Instance" is
            // then reported as missing from the list, so the find is not dropped.
            std::string owner = "?";
            for (auto c = std::sregex_iterator(before.begin(), before.end(), classHead);
                 c != std::sregex_iterator(); ++c)
                owner = (*c)[1];
            found.insert(owner + "::" + (*m)[1].str());
        }
    }
    return found;
}

TEST(GameGlobalsTest, EveryStaticInstanceIsListedAndEveryListedInstanceExists) {
    const std::set<std::string> listed = ListedNames();
    const std::set<std::string> declared = DeclaredInstances();
    for (const std::string& name : declared)
        EXPECT_TRUE(listed.count(name))
            << name << " is a static Instance the list in game/game_statics.cpp misses";
    for (const std::string& name : listed) {
        // The list also holds globals that are not such pointers. The scan cannot find those, so
        // only names ending in Instance, sInstance included, are looked up.
        if (!name.ends_with("Instance")) continue;
        EXPECT_TRUE(declared.count(name)) << name << " is listed but no class in game/ declares it";
    }
    // Guards against a scan that matches nothing, for which the first loop would pass without
    // checking a thing.
    EXPECT_TRUE(declared.count("StoreNotice::Instance")) << "the scan of game/ found nothing";

    for (const GameGlobal& global : GameGlobals()) {
        // "StoreNotice::Instance" gives "StoreNotice". A name without "::" is kept whole, since
        // find then returns npos.
        const std::string owner = std::string(global.name).substr(0, std::string(global.name).find("::"));
        const std::string home = ReadFile(fs::path(TA_SOURCE_DIR) / global.home);
        EXPECT_NE(home.find(owner), std::string::npos)
            << global.name << " is not declared in " << global.home;
    }
}

TEST(GameGlobalsTest, TheResetClearsTheGlobalsThatWereMissing) {
    StoreNotice notice;
    StoreNotice::Instance = &notice;  // a notice whose object never woke
    HangarStartup::isAutoplay = true;
    HangarStartup::battleLimit = 3;
    // Remembers one draw, and the next call moves the stream on. Only a stream put back to its
    // start can give the same number after the reset, which relies on it being at its start here
    // too.
    const float first = CosmeticRandom::Range(0, 1);
    CosmeticRandom::Range(0, 1);

    // Has to run while notice is still alive, as the global points at this local object.
    ResetGameStatics();
    EXPECT_EQ(StoreNotice::Instance, nullptr);
    EXPECT_FALSE(HangarStartup::isAutoplay);
    EXPECT_EQ(HangarStartup::battleLimit, -1);
    EXPECT_EQ(CosmeticRandom::Range(0, 1), first) << "the cosmetic stream starts over";
}

TEST(GameGlobalsTest, ArchitectureTableIsTheList) {
    std::string expected = "| global | home | what it holds |\n|---|---|---|\n";
    for (const GameGlobal& global : GameGlobals())
        expected += std::string("| `") + global.name + "` | `" + global.home + "` | " + global.what + " |\n";
    const std::string text = ReadFile(fs::path(TA_SOURCE_DIR) / "ARCHITECTURE.md");
    const size_t start = text.find("| global | home | what it holds |\n");
    ASSERT_NE(start, std::string::npos) << "ARCHITECTURE.md has no table of globals; it should read:\n"
                                        << expected;
    // The table ends at the first blank line, and the + 1 keeps the line break of its last row,
    // which expected has too. If no blank line follows a table further down the file, npos + 1
    // wraps to 0 and the length becomes huge, so substr takes the rest of the text.
    const size_t end = text.find("\n\n", start);
    EXPECT_EQ(text.substr(start, end + 1 - start), expected)
        << "ARCHITECTURE.md's table of globals differs from the list in game/game_statics.cpp; it should "
           "read:\n"
        << expected;
}
}  // namespace
