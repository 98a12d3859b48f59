#pragma once
// The packed sprite atlas kept on disk between runs, so start-up skips drawing and packing the
// procedural sprites. The file is keyed by the running build (its linker build id): another build
// finds a stale key and draws afresh. Every field is checked on reading and the whole file carries a
// checksum: a damaged or foreign file is never trusted, only replaced. Files are written under a
// unique temporary name and renamed into place, and never opened through a symbolic link.
#include <cstddef>
#include <string>

namespace AtlasCache {

enum class LoadResult {
    Loaded,   ///< the sprite library now holds the cached atlas
    Missing,  ///< no cache file
    Stale,    ///< written by another build
    Damaged,  ///< unreadable, cut short, too large, or failing its checks
    Refused,  ///< a link, or a file that is not plain, where the cache or its folder belongs
};

/// The running executable's build id as hex, with the file format's version; empty when the
/// executable carries none (no cache is used then).
std::string BuildKey();

/// The largest cache file read: four times this build's atlas (16 MB), so a planted or sparse file of
/// any size is refused after one look at its size.
inline constexpr std::size_t kMaxFileBytes = 64u << 20;

/// The cache folder: `dataDir`/cache when a data folder is given (tests keep it there), else
/// $XDG_CACHE_HOME/`appName`, else ~/.cache/`appName`; empty when none can be named.
std::string Folder(const std::string& dataDir, const std::string& appName);

/// Reads `file` and, when it holds an atlas for `key`, hands it to the sprite library (which must
/// not be built yet, nor have sprites waiting). On Refused, `refusal` says why, for the log.
LoadResult Load(const std::string& file, const std::string& key, std::string* refusal = nullptr);

/// Writes the sprite library's built atlas to `file` for `key`, creating its folder (mode 0700).
/// Returns an empty string on success, else why not.
std::string Save(const std::string& file, const std::string& key);

}  // namespace AtlasCache
