/*
 * Keeps one folder string, filled on first use and replaceable by SetAssetRoot, for AssetPath to
 * prefix.
 */
#include "game/config/asset_root.h"

#include <cstdlib>

namespace {
std::string& Root() {
    static std::string root = [] {
        const char* env = std::getenv("TURRET_ARENA_ASSET_DIR");
        // A variable set to nothing counts as unset.
        return std::string(env && *env ? env : TA_ASSET_DIR);
    }();
    return root;
}
}  // namespace

const std::string& AssetRoot() {
    return Root();
}
void SetAssetRoot(std::string path) {
    Root() = std::move(path);
}
std::string AssetPath(const std::string& relative) {
    return AssetRoot() + "/" + relative;
}
