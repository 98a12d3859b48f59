// The leaderboard's temporary file gets a fresh name made exclusively: a link planted at a fixed name
// never has its target overwritten.
#include <gtest/gtest.h>
#include <unistd.h>

#include "game/services/games_service_leaderboard_file.h"
#include "tests/support/store_test_support.h"

namespace {
const std::vector<uint8_t> kVictim = {'k', 'e', 'e', 'p', ' ', 'm', 'e'};

TEST(LeaderboardFileSafety, LeaderboardTempFileNeverWritesThroughALink) {
    StoreTestDir dir;
    WriteWholeFile(dir.File("victim"), kVictim);
    const std::string board = dir.File("leaderboard.json");
    // The old fixed temporary name, planted as a link to someone else's file.
    ASSERT_EQ(symlink(dir.File("victim").c_str(), (board + ".tmp").c_str()), 0);
    LeaderboardFile file(board);
    EXPECT_TRUE(file.Save({}));
    EXPECT_EQ(ReadWholeFile(dir.File("victim")), kVictim);
    EXPECT_TRUE(file.Load().leaderboards.empty());
    EXPECT_TRUE(dir.NamesStartingWith("leaderboard.json.tmp-").empty());  // no temporary left behind
}

}  // namespace
