#pragma once
// Where saved progress lives: the --data-dir flag, else $XDG_DATA_HOME/turret-arena, else
// ~/.local/share/turret-arena.
#include <optional>
#include <string>

struct DataDirResult {
    std::string path;   ///< the folder, set when it could be used
    std::string error;  ///< why not, a sentence for the log; empty on success
    bool Ok() const { return error.empty(); }
};

/// Picks the data folder and creates it (and any missing parents) with mode 0700. An existing folder is
/// used as it is, provided it is a writable directory.
DataDirResult ResolveDataDir(std::optional<std::string> flagDir);

/// Creates `path` and every missing parent with mode 0700. Returns an empty string on success, else why not.
std::string CreatePrivateDirectories(const std::string& path);
