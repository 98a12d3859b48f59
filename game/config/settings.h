#pragma once
// Addresses, ids, locale and window of one install: assets/config/settings.json, optionally patched by
// the file given with --settings. Read once at start-up; the game reads Settings::Current().
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

struct Settings {
    std::string storePageUrl;        ///< opened by the rate buttons; https only
    std::string adAppId;             ///< advertising app id
    std::string adRewardedUnitId;    ///< rewarded advertisement unit id
    std::string leaderboardId;       ///< trophy leaderboard
    bool gamesServiceSignIn = true;  ///< whether the desktop games service's sign-in succeeds
    bool adNoFill = false;           ///< the desktop's local ads: every load finds no ad to offer
    bool adFailToShow = false;       ///< the desktop's local ads: every show fails
    std::string locale;              ///< number display ("en_US.UTF-8")
    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<std::string> fontPath;      ///< a font file; relative paths are under the asset root
    std::optional<std::string> storeKeyFile;  ///< where the store's key lives, instead of the data folder

    static const Settings& Current();
    static void Install(Settings settings);

    /// The shipped settings file.
    static std::string ShippedPath();
    /// Reads and checks `shippedPath`, then, when given, the fields of `overridePath` on top of it.
    /// On any bad file or field returns nothing and sets `error` (one line per problem).
    static std::optional<Settings> Load(const std::string& shippedPath, const std::string& overridePath,
                                        std::string& error);
    /// Checks one parsed document; `file` names what the messages point at.
    static std::optional<Settings> FromJson(const std::string& file, const nlohmann::json& doc,
                                            std::string& error);
};
