#pragma once
// Where the game's files (config/, Sounds/, fonts) are found: the folder the build was made from,
// unless the environment variable TURRET_ARENA_ASSET_DIR or SetAssetRoot names another.
#include <string>

const std::string& AssetRoot();
void SetAssetRoot(std::string path);
/// AssetRoot() + "/" + relative.
std::string AssetPath(const std::string& relative);
