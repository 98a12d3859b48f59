/*
 * Reads the weapon numbers from JSON, checks them, and keeps the one WeaponTuning in use. Parse
 * starts from Defaults and lets Reader overwrite it field by field, stopping at the first problem;
 * OnlyKnownFields then looks for stray names. A bad shipped file has two outcomes: LoadShipped
 * reports it and installs nothing, while Get, when nothing is installed yet, logs a warning and
 * uses the defaults. Start-up therefore has to call LoadShipped before the first Get if a bad file
 * is to stop the run.
 */
#include "game/config/weapon_tuning.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/safe_file.h"
#include "game/config/asset_root.h"
#include "game/config/config_reader.h"
#include "game/config/json_guard.h"

namespace {
using nlohmann::json;

// Half the side of the square in which enemies may start; Parse takes 0.5 off, so a start
// coordinate can reach 19.5 either way from the centre.
constexpr float kArenaStartHalf = 20;
constexpr float kArtSize = 96;  // a turret's drawing is 96 art pixels square

// Messages in the form every config file uses: "<file>: field '<path>': expected ..., found ...".
struct Reader {
    // Both are references to what Parse was given, so a Reader must not outlive that call.
    const std::string& file;
    std::string& error;

    // Keeps only the first message, which means `error` has to be empty when reading begins. It
    // returns false in every case so that a check can report and give up in a single return
    // statement.
    bool Fail(const std::string& field, const std::string& expected, const std::string& found) {
        if (error.empty())
            error = file + ": field '" + field + "': expected " + expected + ", found " + found;
        return false;
    }
    bool Missing(const std::string& field, const std::string& expected) {
        return Fail(field, expected, "nothing (the field is missing)");
    }
    bool Number(const json& parent, const std::string& key, const std::string& path, float& out, float min,
                float max, bool required = true) {
        const std::string expected = "a number from " + Format(min) + " to " + Format(max);
        auto it = parent.find(key);
        if (it == parent.end()) return required ? Missing(path, expected) : true;
        // The range is tested on the double, before narrowing, so 1e300 is refused instead of
        // being converted to a float that cannot hold it. On failure `out` keeps its earlier
        // value.
        if (!it->is_number() || !(it->get<double>() >= min && it->get<double>() <= max))
            return Fail(path, expected, ConfigReader::Describe(*it));
        out = it->get<float>();
        return true;
    }
    bool Count(const json& parent, const std::string& key, const std::string& path, int& out, int min,
               int max) {
        const std::string expected =
            "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        auto it = parent.find(key);
        if (it == parent.end()) return Missing(path, expected);
        // A number written as 12.0 is refused, because the JSON library stores it as floating
        // point. Comparing as long long before the cast stops a value such as 5000000000 from
        // being cut down to an int that might pass.
        if (!it->is_number_integer() || it->get<long long>() < min || it->get<long long>() > max)
            return Fail(path, expected, ConfigReader::Describe(*it));
        out = static_cast<int>(it->get<long long>());
        return true;
    }
    bool Points(const json& parent, const std::string& key, std::vector<Vector2>& out, std::size_t minCount,
                float limit) {
        const std::string expected = "a list of at least " + std::to_string(minCount) + " [x, y] points";
        auto it = parent.find(key);
        if (it == parent.end()) return Missing(key, expected);
        if (!it->is_array() || it->size() < minCount)
            return Fail(
                key, expected,
                it->is_array() ? std::to_string(it->size()) + " points" : ConfigReader::Describe(*it));
        // The file's list replaces the default one instead of adding to it. A bad point later on
        // leaves the list partly filled, which does not matter because Parse then drops the whole
        // tuning.
        out.clear();
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& p = (*it)[i];
            std::string path = key + "[" + std::to_string(i) + "]";
            const std::string within = "an [x, y] pair of numbers within " + Format(limit) + " of the centre";
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                return Fail(path, within, ConfigReader::Describe(p));
            const double x = p[0].get<double>(), y = p[1].get<double>();
            // Each axis is compared by itself, so the allowed area is a square: with a limit of
            // 19.5 the point [19, 19] passes although it lies about 26.9 from the centre.
            if (!(std::abs(x) <= limit && std::abs(y) <= limit))
                return Fail(path, within, ConfigReader::Describe(p));
            out.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
        return true;
    }
    // Reads one projectile as its table entry directs: the member pointer picks which
    // ProjectileTuning of `tuning` is filled, and the flags decide which fields are looked for.
    // Without hasSpeed or hasStun the field is not read, and the default from the table remains.
    bool Projectile(const json& group, const ProjectileEntry& entry, WeaponTuning& tuning) {
        const std::string key = entry.key;
        const bool hasSpeed = entry.hasSpeed, hasStun = entry.hasStun;
        ProjectileTuning& out = tuning.*entry.member;
        std::string path = "projectiles." + key;
        auto it = group.find(key);
        // For an optional entry the || ends before Missing is called, so its absence counts as
        // success, leaves no message and keeps the defaults.
        if (it == group.end()) return entry.optional || Missing(path, "an object of projectile numbers");
        if (!it->is_object())
            return Fail(path, "an object of projectile numbers", ConfigReader::Describe(*it));
        if (hasSpeed && !Number(*it, "moveSpeed", path + ".moveSpeed", out.moveSpeed, 0.001f, 5))
            return false;
        if (!Number(*it, "radius", path + ".radius", out.radius, 0.01f, 5)) return false;
        if (hasStun && !Number(*it, "stunRadius", path + ".stunRadius", out.stunRadius, 0.01f, 10))
            return false;
        return Count(*it, "poolSize", path + ".poolSize", out.poolSize, 1, 5000);
    }
    bool Pixel(const json& p, const std::string& path, Vector2& out) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            return Fail(path, "an [x, y] pair of numbers", ConfigReader::Describe(p));
        const double x = p[0].get<double>(), y = p[1].get<double>();
        // Both edges of the drawing are allowed, which the saw's default blade point at y = 96
        // relies on. The test is written as a negated "inside" so that a value that compares false
        // with everything is refused as well.
        if (!(x >= 0 && x <= kArtSize && y >= 0 && y <= kArtSize))
            return Fail(path, "an art pixel from 0 to " + Format(kArtSize), ConfigReader::Describe(p));
        const Vector2 v{static_cast<float>(x), static_cast<float>(y)};
        out = v;
        return true;
    }
    // Unlike Points, this demands an exact count, since a kind's muzzles and beams are fixed by
    // its record. A kind with none may leave the list out or give an empty one: the steady laser
    // has 0 muzzles, so its entry needs no "muzzles", while the triple gun must list exactly 3.
    bool Pixels(const json& parent, const std::string& key, const std::string& path,
                std::vector<Vector2>& out, int count) {
        auto it = parent.find(key);
        if (it == parent.end()) {
            if (count == 0) return true;
            return Missing(path, "a list of " + std::to_string(count) + " [x, y] art pixels");
        }
        if (!it->is_array() || it->size() != static_cast<std::size_t>(count))
            return Fail(
                path, "a list of " + std::to_string(count) + " [x, y] art pixels",
                it->is_array() ? std::to_string(it->size()) + " entries" : ConfigReader::Describe(*it));
        out.assign(static_cast<std::size_t>(count), {});
        for (std::size_t i = 0; i < out.size(); ++i)
            if (!Pixel((*it)[i], path + "[" + std::to_string(i) + "]", out[i])) return false;
        return true;
    }
    bool Geometry(const json& list, TurretGeometryTable& out) {
        const std::string expected =
            "a list of " + std::to_string(out.size()) + " entries, one per turret kind";
        if (!list.is_array() || list.size() != out.size())
            return Fail(
                "turretGeometry", expected,
                list.is_array() ? std::to_string(list.size()) + " entries" : ConfigReader::Describe(list));
        // An entry belongs to a kind by its position in the list alone, so reordering the file
        // moves geometry from one kind to another.
        for (int type = 0; type < TurretType::kCount; ++type) {
            const json& entry = list[static_cast<std::size_t>(type)];
            const std::string path = "turretGeometry[" + std::to_string(type) + "]";
            if (!entry.is_object()) return Fail(path, "an object", ConfigReader::Describe(entry));
            TurretGeometry& g = out[static_cast<std::size_t>(type)];
            auto centre = entry.find("centre");
            if (centre == entry.end()) return Missing(path + ".centre", "an [x, y] art pixel");
            // The counts come from the kind records, not from the tuning. Calling
            // TurretGeometry::Of here would go back into WeaponTuning::Get, which may be waiting
            // for this very parse with nothing installed yet, and would start loading again
            // without end.
            if (!Pixel(*centre, path + ".centre", g.centre) ||
                !Pixels(entry, "muzzles", path + ".muzzles", g.muzzles, TurretGeometry::MuzzleCount(type)) ||
                !Pixels(entry, "beamBases", path + ".beamBases", g.beamBases,
                        TurretGeometry::BeamCount(type)))
                return false;
            // Any kind may leave this out and keep the built-in point.
            if (auto missile = entry.find("loadedMissile"); missile != entry.end())
                if (!Pixel(*missile, path + ".loadedMissile", g.loadedMissile)) return false;
        }
        return true;
    }
    // A stream prints 19.5 where std::to_string would print 19.500000, which keeps the ranges in
    // messages readable.
    static std::string Format(float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
};

// A misspelt or stray field would otherwise be ignored without a word. Enemy shots take no speed of their
// own and only EMP shots a stun radius, so those fields are stray elsewhere.
bool OnlyKnownFields(const json& root, const std::string& file, std::string& error) {
    ConfigReader r(file, root);
    r.OnlyKnownFields("", {"projectiles", "enemyDestroyPoolSize", "enemyShipRadius", "enemyStartPositions",
                           "enemySlotPositions", "beams", "turretGeometry"});
    // The accepted names are taken from the projectile table, so a new row is known both here and
    // to Parse without a second list to maintain.
    std::vector<std::string_view> projectiles;
    for (const ProjectileEntry& entry : ProjectileEntries()) projectiles.push_back(entry.key);
    r.OnlyKnownFields("projectiles", projectiles);
    for (const ProjectileEntry& entry : ProjectileEntries()) {
        std::vector<std::string_view> known = {"radius", "poolSize"};
        if (entry.hasSpeed) known.push_back("moveSpeed");
        if (entry.hasStun) known.push_back("stunRadius");
        r.OnlyKnownFields(std::string("projectiles.") + entry.key, known);
    }
    r.OnlyKnownFields("beams", {"laserLength", "laserWidth", "stayLaserLevel", "sawRadius", "assistRadius",
                                "enemyTemplateDMG"});
    // Entries are walked by hand because they sit in an array. Names that begin with an underscore
    // are let through, and a geometry value of the wrong type is not reported here but left to
    // Reader::Geometry.
    if (const nlohmann::json* geometry = r.Find("turretGeometry"); geometry && geometry->is_array())
        for (size_t i = 0; i < geometry->size(); ++i)
            if ((*geometry)[i].is_object())
                for (auto it = (*geometry)[i].begin(); it != (*geometry)[i].end(); ++it)
                    if (it.key() != "kind" && it.key() != "centre" && it.key() != "muzzles" &&
                        it.key() != "beamBases" && it.key() != "loadedMissile" && !it.key().starts_with("_"))
                        r.Fail("turretGeometry[" + std::to_string(i) + "]." + it.key(), "a known field",
                               "an unknown one (a misspelt name?)");
    if (r.Ok()) return true;
    // Only the first stray name is passed on, in keeping with Reader, which also reports a single
    // problem.
    error = r.Errors().front();
    return false;
}
}  // namespace

namespace {
// Enemy shots fly at the enemy's fixed speed, so their speed here is only the built-in value.
const ProjectileEntry kProjectiles[] = {
    {"playerNormal", &WeaponTuning::playerNormal, true, false, {0.25f, 0.15f, 0, 200}},
    {"playerBig", &WeaponTuning::playerBig, true, false, {0.18f, 0.35f, 0, 40}},
    {"playerEMP", &WeaponTuning::playerEMP, true, true, {0.15f, 0.2f, 0.7f, 40}},
    {"playerMissile", &WeaponTuning::playerMissile, true, false, {0.2f, 0.2f, 0, 40}},
    {"enemyNormal", &WeaponTuning::enemyNormal, false, false, {0.07f, 0.15f, 0, 400}},
    {"enemyBig", &WeaponTuning::enemyBig, false, false, {0.07f, 0.35f, 0, 120}},
    {"enemyEMP", &WeaponTuning::enemyEMP, false, true, {0.07f, 0.2f, 0.7f, 80}},
    // A radius of 0.12, twice that once grown, which it stays.
    {"enemyMissile", &WeaponTuning::enemyMissile, false, false, {0.07f, 0.12f, 0, 120}},
};
}  // namespace

// The view covers a static table, so it can be kept. Defaults, Parse and the stray-name check all
// go through it, and its order decides which projectile's error is reported first.
std::span<const ProjectileEntry> ProjectileEntries() {
    return kProjectiles;
}

// A complete tuning that needs no file. Whatever is not set here, such as the beam sizes and the
// turret centres, keeps the initial values of its type.
WeaponTuning WeaponTuning::Defaults() {
    WeaponTuning t;
    for (const ProjectileEntry& entry : ProjectileEntries()) t.*entry.member = entry.defaults;
    t.enemyDestroyPoolSize = 12;
    t.enemyShipRadius = 0.6f;  // the hull's solid middle, inside every muzzle (config README)
    t.enemyStartPositions = {{-14, 14},  {0, 15},  {14, 14},  {-15, 0}, {15, 0},
                             {-14, -14}, {0, -15}, {14, -14}, {7, 7}};
    // Six points, the fewest that Parse accepts from a file.
    t.enemySlotPositions = {{0, 0.75f},     {0.7f, 0.25f},   {-0.7f, 0.25f},
                            {0.45f, -0.6f}, {-0.45f, -0.6f}, {0, -0.8f}};
    // These lists do not pass through Reader, so their lengths must be kept equal to MuzzleCount
    // and BeamCount by hand. The order matters too: the triple gun's points are left, right, then
    // centre.
    TurretGeometryTable& g = t.turretGeometry;
    g[TurretType::kSingle].muzzles = {{48, 88}};
    g[TurretType::kDual].muzzles = {{38, 88}, {58, 88}};
    g[TurretType::kLazor].muzzles = {{48, 90}};
    g[TurretType::kLazor].beamBases = {{48, 90}};
    g[TurretType::kStayLazor].beamBases = {{48, 90}};
    g[TurretType::kLazorDual].muzzles = {{36, 90}, {60, 90}};
    g[TurretType::kLazorDual].beamBases = {{36, 90}, {60, 90}};
    g[TurretType::kSaw].muzzles = {{48, 96}};
    g[TurretType::kTriple].muzzles = {{24, 86}, {72, 86}, {48, 92}};
    g[TurretType::kEMP].muzzles = {{48, 84}};
    g[TurretType::kMissile].muzzles = {{48, 80}};
    g[TurretType::kMissile].loadedMissile = {48, 80};
    g[TurretType::kBig].muzzles = {{48, 92}};
    return t;
}

std::optional<WeaponTuning> WeaponTuning::Parse(const std::string& text, const std::string& fileName,
                                                std::string& error) {
    // Reader::Fail writes only into an empty string, so a message left by an earlier call would
    // hide the real problem.
    error.clear();
    std::optional<json> parsed = ParseConfigJson(text, fileName, error);
    if (!parsed) return std::nullopt;
    const json& root = *parsed;
    if (!root.is_object()) {
        error = fileName + ": field '(top level)': expected an object, found " + ConfigReader::Describe(root);
        return std::nullopt;
    }
    Reader r{fileName, error};
    // Starting from the defaults gives parts the file may omit a value. All reads write into this
    // local copy, so a failure half way through never reaches the caller.
    WeaponTuning t = Defaults();
    auto group = root.find("projectiles");
    if (group == root.end() || !group->is_object()) {
        r.Fail("projectiles", "an object of projectiles",
               group == root.end() ? "nothing (the field is missing)" : ConfigReader::Describe(*group));
        return std::nullopt;
    }
    bool ok = true;
    // Once one entry fails, && skips the reads of the remaining ones.
    for (const ProjectileEntry& entry : ProjectileEntries()) ok = ok && r.Projectile(*group, entry, t);
    ok = ok &&
         r.Count(root, "enemyDestroyPoolSize", "enemyDestroyPoolSize", t.enemyDestroyPoolSize, 1, 1000) &&
         r.Number(root, "enemyShipRadius", "enemyShipRadius", t.enemyShipRadius, 0.05f, 5) &&
         r.Points(root, "enemyStartPositions", t.enemyStartPositions, 1, kArenaStartHalf - 0.5f) &&
         r.Points(root, "enemySlotPositions", t.enemySlotPositions, 6, 3);
    // The stray-name check has to come before any successful return: "beams" may be absent, so a
    // misspelt "beam" would otherwise pass as a missing group and quietly leave the default sizes.
    // Running it after the reads means that a misspelt required field is reported as missing under
    // its proper name.
    if (!ok || !OnlyKnownFields(root, fileName, error)) return std::nullopt;
    // The beam group came later than the rest: a file without it keeps the default sizes.
    auto beams = root.find("beams");
    if (beams == root.end()) return t;
    if (!beams->is_object()) {
        r.Fail("beams", "an object of beam sizes", ConfigReader::Describe(*beams));
        return std::nullopt;
    }
    BeamTuning& b = t.beams;
    ok = r.Number(*beams, "laserLength", "beams.laserLength", b.laserLength, 0.1f, 30) &&
         r.Number(*beams, "laserWidth", "beams.laserWidth", b.laserWidth, 0.01f, 2) &&
         r.Count(*beams, "stayLaserLevel", "beams.stayLaserLevel", b.stayLaserLevel, 0, 200) &&
         r.Number(*beams, "sawRadius", "beams.sawRadius", b.sawRadius, 0.05f, 5) &&
         r.Number(*beams, "assistRadius", "beams.assistRadius", b.assistRadius, 0.05f, 5) &&
         r.Number(*beams, "enemyTemplateDMG", "beams.enemyTemplateDMG", b.enemyTemplateDMG, 0, 10000);
    if (!ok) return std::nullopt;
    // Like the beams, a file without the turret geometry keeps the built-in table.
    if (auto geometry = root.find("turretGeometry");
        geometry != root.end() && !r.Geometry(*geometry, t.turretGeometry))
        return std::nullopt;
    return t;
}

std::optional<WeaponTuning> WeaponTuning::Load(const std::string& path, std::string& error) {
    std::string text;
    // The size limit applies while reading, before any parsing. The path then doubles as the file
    // name in Parse's messages.
    if (const ReadResult read = ReadRegularFile(path, kMaxConfigFileBytes, text); !read.Ok()) {
        error = path + ": cannot be read (" + read.Reason() + ")";
        return std::nullopt;
    }
    return Parse(text, path, error);
}

namespace {
// Empty means that nothing has been installed yet, which is what Get tests. Get, LoadShipped and
// Set all write to this one object.
std::optional<WeaponTuning>& Current() {
    static std::optional<WeaponTuning> current;
    return current;
}
}  // namespace

// Loads on first use if nothing is installed. The reference points into the shared object, so a
// later Set or LoadShipped changes what a holder sees and replaces the contents of its lists; do
// not keep iterators or element pointers across those calls.
const WeaponTuning& WeaponTuning::Get() {
    std::optional<WeaponTuning>& current = Current();
    if (!current) {
        std::string error;
        current = Load(ShippedPath(), error);
        if (!current) {
            LogWarning("{} (using the built-in weapon tuning)", error);
            // Storing the defaults also means that the file is tried, and the warning logged, once
            // instead of on every call.
            current = Defaults();
        }
    }
    return *current;
}

std::string WeaponTuning::ShippedPath() {
    return AssetPath("config/weapon_tuning.json");
}

// Loads into a local value first, so a failure leaves the tuning in use as it was. Success
// replaces whatever is installed, including a value given to Set.
bool WeaponTuning::LoadShipped(std::string& error) {
    std::optional<WeaponTuning> loaded = Load(ShippedPath(), error);
    if (!loaded) return false;
    Current() = std::move(loaded);
    return true;
}

// Installs the value as given, without the checks of Parse, so the caller must supply geometry
// lists of the lengths each kind needs. When called before the first Get, it also keeps Get from
// reading the file.
void WeaponTuning::Set(const WeaponTuning& tuning) {
    Current() = tuning;
}
