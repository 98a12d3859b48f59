/*
 * Chooses one absolute folder from the flag or the environment, creates it and checks that files
 * can be made in it. The first source that yields a path decides: a folder that then proves
 * unusable is reported as an error, and no later source is tried.
 */
#include "engine/store/data_dir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {
constexpr const char* kAppFolder = "turret-arena";

// An unset or empty variable counts as absent; so does a relative path, which the XDG rules say to ignore.
std::optional<std::string> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return std::nullopt;
    return std::string(value);
}

std::optional<std::string> HomeDir() {
    if (auto home = AbsoluteEnv("HOME")) return home;
    // The password database stands in when HOME is unset, empty or relative.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return std::string(entry->pw_dir);
    return std::nullopt;
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

// Works from the top down: "/a/b" tries "/a", then "/a/b". The search starts at index 1, so the
// root itself is never a prefix.
std::string CreatePrivateDirectories(const std::string& path) {
    if (path.empty()) return "the folder name is empty";
    for (size_t slash = 0; slash != std::string::npos;) {
        slash = path.find('/', slash + 1);
        const std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) == 0) {
            chmod(prefix.c_str(), 0700);  // in case the umask took owner bits away
            continue;
        }
        // Saved at once, because the stat in IsDirectory can overwrite errno.
        const int error = errno;
        // stat follows symbolic links, so a link to a folder is accepted as a parent.
        if (error == EEXIST && IsDirectory(prefix)) continue;
        if (error == EEXIST) return "cannot create " + prefix + ": it exists and is not a folder";
        return "cannot create " + prefix + ": " + std::strerror(error);
    }
    return {};
}

DataDirResult ResolveDataDir(std::optional<std::string> flagDir) {
    std::string path;
    if (flagDir) {
        if (flagDir->empty()) return {{}, "the data folder given with --data-dir is empty"};
        std::error_code ignored;
        path = std::filesystem::absolute(*flagDir, ignored).lexically_normal().string();
        // absolute() gives an empty path when it fails, for example when the current folder is
        // gone; the flag is then used as typed.
        if (path.empty()) path = *flagDir;
    } else if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) {
        path = *xdg + "/" + kAppFolder;
    } else if (auto home = HomeDir()) {
        path = *home + "/.local/share/" + kAppFolder;
    } else {
        return {{}, "no data folder: HOME is not set and no --data-dir was given"};
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();

    if (std::string error = CreatePrivateDirectories(path); !error.empty())
        return {{}, "data folder " + path + " unusable: " + error};
    // Making a file in a folder takes both write and search permission.
    if (access(path.c_str(), W_OK | X_OK) != 0)
        return {{}, "data folder " + path + " is not writable: " + std::strerror(errno)};
    return {path, {}};
}
