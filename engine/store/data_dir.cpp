// Temporary stand-in until the preference store lands.
#include "engine/store/data_dir.h"

#include <cstdlib>
#include <filesystem>

DataDirResult ResolveDataDir(std::optional<std::string> flagDir) {
    std::string path = flagDir ? *flagDir : std::string(std::getenv("HOME") ? std::getenv("HOME") : "/tmp") + "/.local/share/turret-arena";
    std::string error = CreatePrivateDirectories(path);
    if (!error.empty()) return {{}, error};
    return {path, {}};
}

std::string CreatePrivateDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path)) return path + " cannot be used as a folder";
    return {};
}
