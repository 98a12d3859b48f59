/*
 * Checks how the save folder is chosen: an explicit path first, then XDG_DATA_HOME, then a folder
 * under HOME, with failures handed back in the result. Each test works inside its own temporary
 * directory and redirects the environment variables it depends on for the length of a scope. The
 * environment belongs to the whole process, so these tests must not run side by side in threads.
 */
#include "engine/store/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/store_test_support.h"

namespace {
// Sets (or, with nullopt, removes) an environment variable for the life of the object.
class EnvOverride {
  public:
    EnvOverride(const char* name_, std::optional<std::string> value) : name(name_) {
        // The old value is copied before the variable is changed, because the text getenv points
        // to may not survive setenv or unsetenv.
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvOverride() {
        // A variable that was not set before is removed again, not left behind with an empty
        // value.
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }
    // A copy would restore the variable a second time, perhaps after a later override.
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

  private:
    // Only the pointer is kept, so the name has to outlive the object; the callers pass string
    // literals.
    const char* name;
    std::optional<std::string> previous;
};

TEST(DataDirTest, FlagWinsAndMissingFoldersAreCreatedPrivate) {
    StoreTestDir root;
    EnvOverride xdg("XDG_DATA_HOME", root.File("xdg"));
    const std::string wanted = root.File("a/b/saves");
    const DataDirResult result = ResolveDataDir(wanted);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.path, wanted);
    // Every level made on the way gets the private mode, not just the last one.
    EXPECT_EQ(FileMode(root.File("a")), 0700);
    EXPECT_EQ(FileMode(root.File("a/b")), 0700);
    EXPECT_EQ(FileMode(wanted), 0700);
    // -1 means there is no such path: the folder that lost to the flag was not even created.
    EXPECT_EQ(FileMode(root.File("xdg")), -1);
}

TEST(DataDirTest, TrailingSlashesAreDropped) {
    StoreTestDir root;
    const DataDirResult result = ResolveDataDir(root.File("saves//"));
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.path, root.File("saves"));
}

TEST(DataDirTest, ExistingFolderIsUsedAsItIs) {
    StoreTestDir root;
    const DataDirResult result = ResolveDataDir(root.Path());
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.path, root.Path());
}

TEST(DataDirTest, XdgDataHomeComesNext) {
    StoreTestDir root;
    EnvOverride xdg("XDG_DATA_HOME", root.File("share"));
    // HOME is usable as well, so the result shows which of the two comes first.
    EnvOverride home("HOME", root.File("home"));
    const DataDirResult result = ResolveDataDir(std::nullopt);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.path, root.File("share/turret-arena"));
    EXPECT_EQ(FileMode(result.path), 0700);
}

TEST(DataDirTest, HomeIsTheFallback) {
    StoreTestDir root;
    // Unset, or set to something that is not an absolute path: each of these must lead on to HOME.
    for (const std::optional<std::string>& xdgValue :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("relative/dir")}) {
        SCOPED_TRACE(xdgValue.value_or("(unset)"));
        EnvOverride xdg("XDG_DATA_HOME", xdgValue);
        EnvOverride home("HOME", root.Path());
        // From the second round on the folder already exists, as root outlives the loop, and the
        // answer must stay the same.
        const DataDirResult result = ResolveDataDir(std::nullopt);
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.path, root.File(".local/share/turret-arena"));
        EXPECT_EQ(FileMode(root.File(".local")), 0700);
    }
}

TEST(DataDirTest, UnusablePlacesAreReportedNotThrown) {
    StoreTestDir root;
    WriteWholeFile(root.File("file"), {1});
    const DataDirResult onFile = ResolveDataDir(root.File("file"));
    EXPECT_FALSE(onFile.Ok());
    EXPECT_NE(onFile.error.find(root.File("file")), std::string::npos) << onFile.error;
    const DataDirResult underFile = ResolveDataDir(root.File("file/saves"));
    EXPECT_FALSE(underFile.Ok());
    EXPECT_TRUE(underFile.path.empty());
    // A flag that is given but empty is not the same as no flag: it is an error that names the
    // option, with no fall back to the environment.
    const DataDirResult empty = ResolveDataDir(std::string());
    EXPECT_FALSE(empty.Ok());
    EXPECT_NE(empty.error.find("--data-dir"), std::string::npos) << empty.error;
}
}  // namespace
