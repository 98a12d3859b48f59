#include "game/config/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "game/config/asset_root.h"
#include "game/config/config_reader.h"

namespace {
Settings& Installed() {
    static Settings settings;
    return settings;
}

bool IsHttpsAddress(const std::string& url) {
    if (url.rfind("https://", 0) != 0 || url.size() <= 8) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool IsReadableFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), R_OK) == 0;
}

// Empty when a key can be made at the absent `path`: its folder exists (none is made outside the data
// folder) and takes a new file, which a probe of a fresh name shows (and which is removed at once).
std::string NoRoomForAKey(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) return "its folder " + folder + " does not exist";
    if (!S_ISDIR(info.st_mode)) return folder + " is not a folder";
    std::string probe = folder + "/.turret-arena-key-probe-XXXXXX";
    const int fd = mkstemp(probe.data());
    if (fd < 0) return "no file can be made in " + folder + ": " + std::strerror(errno);
    close(fd);
    unlink(probe.c_str());
    return {};
}

// Empty when `path` is absent but can hold a key, or is a key file the store could have made; otherwise
// what it is instead.
std::string NotAKeyFile(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? NoRoomForAKey(path) : std::strerror(errno);
    if (S_ISLNK(info.st_mode) && stat(path.c_str(), &info) != 0) return "a link to nothing";
    if (!S_ISREG(info.st_mode)) return "not a plain file";
    if (info.st_size != 32) return std::to_string(info.st_size) + " bytes";
    return {};
}

// A misspelt optional field would otherwise be ignored without a word.
void CheckFieldNames(ConfigReader& r) {
    r.OnlyKnownFields(
        "", {"storePageUrl", "adAppId", "adRewardedUnitId", "leaderboardId", "gamesServiceSignIn", "adNoFill",
             "adFailToShow", "locale", "window", "fontPath", "storeKeyFile"});
    r.OnlyKnownFields("window", {"width", "height"});
}

// Reads the fields of one merged document; `file` names what the messages point at.
std::optional<Settings> Read(const std::string& file, const nlohmann::json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = file + ": expected an object of settings, found " + ConfigReader::Describe(doc);
        return std::nullopt;
    }
    ConfigReader r(file, doc);
    CheckFieldNames(r);
    Settings s;
    s.storePageUrl = r.String("storePageUrl", "an https:// address");
    if (!s.storePageUrl.empty() && !IsHttpsAddress(s.storePageUrl))
        r.Fail("storePageUrl", "an https:// address without spaces", ConfigReader::Describe(s.storePageUrl));
    s.adAppId = r.String("adAppId");
    s.adRewardedUnitId = r.String("adRewardedUnitId");
    s.leaderboardId = r.String("leaderboardId");
    // Optional: an install without it signs in, as the service normally does.
    if (const nlohmann::json* signIn = r.Find("gamesServiceSignIn")) {
        if (signIn->is_boolean()) {
            s.gamesServiceSignIn = signIn->get<bool>();
        } else {
            r.Fail("gamesServiceSignIn", "true or false", ConfigReader::Describe(*signIn));
        }
    }
    // Optional switches of the desktop's local ads, so that every advertising path can be seen.
    for (auto [name, field] :
         {std::pair{"adNoFill", &s.adNoFill}, std::pair{"adFailToShow", &s.adFailToShow}}) {
        if (const nlohmann::json* value = r.Find(name)) {
            if (value->is_boolean()) {
                *field = value->get<bool>();
            } else {
                r.Fail(name, "true or false", ConfigReader::Describe(*value));
            }
        }
    }
    s.locale = r.String("locale", "a locale name such as \"en_US.UTF-8\"");
    s.windowWidth = r.Int("window.width", 120, 16384);
    s.windowHeight = r.Int("window.height", 120, 16384);
    s.fontPath = r.OptionalString("fontPath");
    s.storeKeyFile = r.OptionalString("storeKeyFile");
    if (!r.Ok()) {
        error = r.Message();
        return std::nullopt;
    }
    if (s.fontPath && (*s.fontPath)[0] != '/') s.fontPath = AssetPath(*s.fontPath);
    // The font is opened only once the window is up; a wrong path must stop the start, not fall back.
    if (s.fontPath && !IsReadableFile(*s.fontPath)) {
        error = file + ": field 'fontPath': expected a font file that exists, found " +
                ConfigReader::Describe(*s.fontPath);
        return std::nullopt;
    }
    // The store makes a key where none is, but never takes over a file that is not one of its keys.
    if (s.storeKeyFile) {
        if (const std::string found = NotAKeyFile(*s.storeKeyFile); !found.empty()) {
            error = file +
                    ": field 'storeKeyFile': expected a key file of 32 bytes or a path where one can be "
                    "made, found " +
                    ConfigReader::Describe(*s.storeKeyFile) + " (" + found + ")";
            return std::nullopt;
        }
    }
    return s;
}
}  // namespace

const Settings& Settings::Current() {
    return Installed();
}
void Settings::Install(Settings settings) {
    Installed() = std::move(settings);
}

std::optional<Settings> Settings::FromJson(const std::string& file, const nlohmann::json& doc,
                                           std::string& error) {
    return Read(file, doc, error);
}

std::string Settings::ShippedPath() {
    return AssetPath("config/settings.json");
}

std::optional<Settings> Settings::Load(const std::string& shippedPath, const std::string& overridePath,
                                       std::string& error) {
    std::optional<nlohmann::json> doc = ReadJsonFile(shippedPath, error);
    if (!doc) return std::nullopt;
    // The shipped file must be complete on its own, whatever an override would add.
    std::optional<Settings> shipped = Read(shippedPath, *doc, error);
    if (!shipped || overridePath.empty()) return shipped;

    std::optional<nlohmann::json> patch = ReadJsonFile(overridePath, error);
    if (!patch) return std::nullopt;
    if (!patch->is_object()) {
        error = overridePath + ": expected an object of settings, found " + ConfigReader::Describe(*patch);
        return std::nullopt;
    }
    // Names are checked on the override itself so that its own mistakes are reported against it.
    ConfigReader names(overridePath, *patch);
    CheckFieldNames(names);
    if (!names.Ok()) {
        error = names.Message();
        return std::nullopt;
    }
    doc->merge_patch(*patch);
    return Read(overridePath, *doc, error);
}
