/*
 * Turns the tuning JSON into a checked Tuning and holds the one copy the game reads. Load parses
 * the file and hands the document to FromJson, which reads each section through one ConfigReader.
 * Neither touches the shared copy: a caller has to pass the result to Install before Current shows
 * it.
 */
#include "game/config/tuning.h"

#include "game/config/asset_root.h"
#include "game/config/config_reader.h"
#include "game/saved/turret_type.h"

namespace {
// Created on first use, so until Install runs Current returns a default Tuning whose turret lists
// are empty and must not be indexed.
Tuning& Installed() {
    static Tuning tuning;
    return tuning;
}

// Bounds that keep every derived number inside a 32-bit balance: the most expensive turret fits many
// times over in INT_MAX, and damage stays a plain finite float.
constexpr long long kMaxPrice = 100'000'000;
constexpr double kMaxDamage = 1'000'000;
}  // namespace

const Tuning& Tuning::Current() {
    return Installed();
}
void Tuning::Install(Tuning tuning) {
    Installed() = std::move(tuning);
}

std::string Tuning::ShippedPath() {
    return AssetPath("config/tuning.json");
}

std::optional<Tuning> Tuning::Load(const std::string& path, std::string& error) {
    std::optional<nlohmann::json> doc = ReadJsonFile(path, error);
    if (!doc) return std::nullopt;
    return FromJson(path, *doc, error);
}

std::optional<Tuning> Tuning::FromJson(const std::string& file, const nlohmann::json& doc,
                                       std::string& error) {
    if (!doc.is_object()) {
        error = file + ": expected an object of tuning sections, found " + ConfigReader::Describe(doc);
        return std::nullopt;
    }
    ConfigReader r(file, doc);
    constexpr auto kTypes = static_cast<size_t>(TurretType::kCount);
    Tuning t;
    // Each key stands both in this list and in a read below; a new field needs both, or it is
    // refused as unknown or never read.
    r.OnlyKnownFields("turret", {"str_turretName", "i_turretBuyPrice", "i_turretUpgradeAddedPrice",
                                 "f_reloadTime", "f_defaultDMG", "f_addtionalDMGByLevel"});
    t.turret.str_turretName = r.StringArray("turret.str_turretName", kTypes);
    t.turret.i_turretBuyPrice = r.IntArray("turret.i_turretBuyPrice", kTypes, 1, kMaxPrice);
    t.turret.i_turretUpgradeAddedPrice = r.IntArray("turret.i_turretUpgradeAddedPrice", kTypes, 0, kMaxPrice);
    t.turret.f_reloadTime = r.FloatArray("turret.f_reloadTime", kTypes, 0.01, 60);
    t.turret.f_defaultDMG = r.FloatArray("turret.f_defaultDMG", kTypes, 0, kMaxDamage);
    t.turret.f_addtionalDMGByLevel = r.FloatArray("turret.f_addtionalDMGByLevel", kTypes, 0, kMaxDamage);

    r.OnlyKnownFields("ship", {"i_slotCount", "f_turretDMGStart"});
    // The ship has spots, slot keys and collision tags for slots 0..7 only.
    t.ship.i_slotCount = r.Int("ship.i_slotCount", 1, TurretType::kMaxShipSlots);
    t.ship.f_turretDMGStart = r.Float("ship.f_turretDMGStart", 0, kMaxDamage);

    // One check covers all the reads above, so t may hold unusable values until this point and
    // must not be used earlier.
    if (!r.Ok()) {
        error = r.Message();
        return std::nullopt;
    }
    t.document = doc;
    return t;
}
