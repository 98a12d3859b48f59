#pragma once
// The game's tuning tables: assets/config/tuning.json. Read and checked once at start-up; a file with
// any bad field is refused as a whole. Other parts of the game add their own sections here.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

/// Per turret type (index 0..9, in the order of the turret kinds).
struct TurretTuning {
    std::vector<std::string> str_turretName;
    std::vector<int> i_turretBuyPrice;
    std::vector<int> i_turretUpgradeAddedPrice;
    std::vector<float> f_reloadTime;
    std::vector<float> f_defaultDMG;
    std::vector<float> f_addtionalDMGByLevel;
};

struct ShipTuning {
    int i_slotCount = 8;         ///< entries of the two slot arrays and of the per-slot damage
    float f_turretDMGStart = 0;  ///< per-slot damage before any turret is mounted
};

struct Tuning {
    TurretTuning turret;
    ShipTuning ship;
    nlohmann::json document;  ///< the whole file, for sections read elsewhere

    static const Tuning& Current();
    static void Install(Tuning tuning);

    static std::string ShippedPath();
    /// Reads and checks a tuning file; on any problem returns nothing and sets `error`.
    static std::optional<Tuning> Load(const std::string& path, std::string& error);
    /// Checks an already parsed document; `file` names it in messages.
    static std::optional<Tuning> FromJson(const std::string& file, const nlohmann::json& doc,
                                          std::string& error);
};
