/*
 * Turns a JSON file into a checked set of weapon values and keeps the set in use. Load reads the
 * text, and Parse lays the file's values over Defaults, passing fields to a Reader that checks
 * type and range. The first problem found rejects the whole set, so callers never receive a
 * half-read one. Get, LoadShipped and Set share one stored set: Get fills it on first need,
 * falling back to Defaults, and the other two replace it. No call has to come first, but values
 * copied out earlier do not follow a replacement.
 */
#include "game/weapons/weapon_tuning.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace {
using nlohmann::json;

// Enemy start positions may reach 19.5 on either axis, half a unit inside this.
constexpr float kArenaStartHalf = 20;
constexpr float kArtSize = 96;  // a turret's drawing is 96 art pixels square

// Checks and copies single fields. The readers return true on success and false once a problem is
// recorded, so Parse can chain them with &&. It holds references, so the file name and the error
// string must outlive it.
struct Reader {
    const std::string& file;
    std::string& error;

    // Keeps only the first problem, which needs an error string that starts empty; Parse clears
    // it. The constant false lets a reader report and give up in one statement.
    bool Fail(const std::string& field, const std::string& expected) {
        if (error.empty()) error = file + ": field '" + field + "' " + expected;
        return false;
    }
    // `key` is what is looked up and `path` what the message shows, such as "beams.sawRadius".
    // `out` changes only on success, so an absent optional field keeps its earlier value.
    bool Number(const json& parent, const std::string& key, const std::string& path, float& out, float min,
                float max, bool required = true) {
        auto it = parent.find(key);
        if (it == parent.end()) return required ? Fail(path, "is missing") : true;
        if (!it->is_number()) return Fail(path, "must be a number");
        float v = it->get<float>();
        // Written as a negated "inside" test so that a NaN, which fails both comparisons, is
        // refused too.
        if (!(v >= min && v <= max))
            return Fail(path, "must be between " + Format(min) + " and " + Format(max));
        out = v;
        return true;
    }
    bool Count(const json& parent, const std::string& key, const std::string& path, int& out, int min,
               int max) {
        auto it = parent.find(key);
        if (it == parent.end()) return Fail(path, "is missing");
        // A value written as 40.0 is refused as well, because the JSON library stores it as a
        // floating-point number.
        if (!it->is_number_integer()) return Fail(path, "must be a whole number");
        // Read in a wider type and narrowed after the range check, so 5000000000 is reported as
        // out of range instead of wrapping into an int.
        long long v = it->get<long long>();
        if (v < min || v > max)
            return Fail(path, "must be between " + std::to_string(min) + " and " + std::to_string(max));
        out = static_cast<int>(v);
        return true;
    }
    // Replaces the whole list rather than merging it with the defaults. A bad point in the middle
    // leaves `out` partly filled, so the caller must drop the result on failure, as Parse does.
    bool Points(const json& parent, const std::string& key, std::vector<Vector2>& out, std::size_t minCount,
                float limit) {
        auto it = parent.find(key);
        if (it == parent.end()) return Fail(key, "is missing");
        if (!it->is_array() || it->size() < minCount)
            return Fail(key, "must be a list of at least " + std::to_string(minCount) + " [x, y] points");
        out.clear();
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& p = (*it)[i];
            std::string path = key + "[" + std::to_string(i) + "]";
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                return Fail(path, "must be an [x, y] pair of numbers");
            Vector2 v{p[0].get<float>(), p[1].get<float>()};
            // The limit applies to each axis separately: with limit 3, the point [3, -3] is
            // accepted although it lies about 4.2 from the centre.
            if (!(std::abs(v.x) <= limit && std::abs(v.y) <= limit))
                return Fail(path, "must lie within " + Format(limit) + " of the centre");
            out.push_back(v);
        }
        return true;
    }
    // The two flags say which optional parts this projectile has. A part that is switched off is
    // neither required nor read, so a value given for it in the file is ignored and the default
    // stays.
    bool Projectile(const json& group, const std::string& key, ProjectileTuning& out, bool hasSpeed,
                    bool hasStun) {
        std::string path = "projectiles." + key;
        auto it = group.find(key);
        if (it == group.end()) return Fail(path, "is missing");
        if (!it->is_object()) return Fail(path, "must be an object");
        if (hasSpeed && !Number(*it, "moveSpeed", path + ".moveSpeed", out.moveSpeed, 0.001f, 5))
            return false;
        if (!Number(*it, "radius", path + ".radius", out.radius, 0.01f, 5)) return false;
        if (hasStun && !Number(*it, "stunRadius", path + ".stunRadius", out.stunRadius, 0.01f, 10))
            return false;
        return Count(*it, "poolSize", path + ".poolSize", out.poolSize, 1, 5000);
    }
    bool Pixel(const json& p, const std::string& path, Vector2& out) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            return Fail(path, "must be an [x, y] pair of numbers");
        Vector2 v{p[0].get<float>(), p[1].get<float>()};
        // Both edges count as inside, so 0 and 96 are accepted; the saw's default muzzle at y = 96
        // depends on that.
        if (!(v.x >= 0 && v.x <= kArtSize && v.y >= 0 && v.y <= kArtSize))
            return Fail(path, "must be an art pixel from 0 to " + Format(kArtSize));
        out = v;
        return true;
    }
    bool Pixels(const json& parent, const std::string& key, const std::string& path, std::vector<Vector2>& out,
                int count) {
        auto it = parent.find(key);
        if (it == parent.end()) {
            // A turret kind with no such points may leave the key out; if it is present, the list
            // must be empty.
            if (count == 0) return true;
            return Fail(path, "is missing");
        }
        if (!it->is_array() || it->size() != static_cast<std::size_t>(count))
            return Fail(path, "must be a list of " + std::to_string(count) + " [x, y] art pixels");
        // Sized up front because Pixel writes into existing elements. Old points are overwritten,
        // so none of the defaults survive in a list that the file supplies.
        out.assign(static_cast<std::size_t>(count), {});
        for (std::size_t i = 0; i < out.size(); ++i)
            if (!Pixel((*it)[i], path + "[" + std::to_string(i) + "]", out[i])) return false;
        return true;
    }
    // An entry's position in the list is its turret type, so the order matters and no kind may be
    // left out. Entries are written as they are read, which is fine only because Parse discards
    // everything when a later one fails.
    bool Geometry(const json& list, TurretGeometryTable& out) {
        if (!list.is_array() || list.size() != out.size())
            return Fail("turretGeometry", "must be a list of " + std::to_string(out.size()) +
                                              " entries, one per turret kind");
        for (int type = 0; type < TurretType::kCount; ++type) {
            const json& entry = list[static_cast<std::size_t>(type)];
            const std::string path = "turretGeometry[" + std::to_string(type) + "]";
            if (!entry.is_object()) return Fail(path, "must be an object");
            TurretGeometry& g = out[static_cast<std::size_t>(type)];
            auto centre = entry.find("centre");
            if (centre == entry.end()) return Fail(path + ".centre", "is missing");
            // The calls run in this order and stop at the first failure. The centre is required
            // for every kind, while the lists are required only where their count is above zero.
            if (!Pixel(*centre, path + ".centre", g.centre) ||
                !Pixels(entry, "muzzles", path + ".muzzles", g.muzzles, TurretGeometry::MuzzleCount(type)) ||
                !Pixels(entry, "beamBases", path + ".beamBases", g.beamBases, TurretGeometry::BeamCount(type)))
                return false;
            // Optional: without it the entry keeps the position already in the table from
            // Defaults.
            if (auto missile = entry.find("loadedMissile"); missile != entry.end())
                if (!Pixel(*missile, path + ".loadedMissile", g.loadedMissile)) return false;
        }
        return true;
    }
    // A stream prints the short form, 0.001, where std::to_string would give 0.001000 in the
    // messages.
    static std::string Format(float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
};
}  // namespace

// A complete set that needs no file. Parse also starts from it, so a field the file may omit takes
// its value from here.
WeaponTuning WeaponTuning::Defaults() {
    WeaponTuning t;
    // The four numbers are step per frame, radius, stun radius and pool size; a stun radius of 0
    // belongs to shots without a stun area.
    t.playerNormal = {0.25f, 0.15f, 0, 200};
    t.playerBig = {0.18f, 0.35f, 0, 40};
    t.playerEMP = {0.15f, 0.2f, 0.7f, 40};
    t.playerMissile = {0.2f, 0.2f, 0, 40};
    t.enemyNormal = {0.07f, 0.15f, 0, 400};
    t.enemyBig = {0.07f, 0.35f, 0, 120};
    t.enemyEMP = {0.07f, 0.2f, 0.7f, 80};
    t.enemyMissile = {0.07f, 0.12f, 0, 120};  // twice that once grown, which it stays
    t.enemyDestroyPoolSize = 12;
    t.enemyShipRadius = 0.6f;  // the hull's solid middle, inside every muzzle (config README)
    t.enemyStartPositions = {{-14, 14},  {0, 15},  {14, 14},  {-15, 0}, {15, 0},
                             {-14, -14}, {0, -15}, {14, -14}, {7, 7}};
    t.enemySlotPositions = {{0, 0.75f},     {0.7f, 0.25f},   {-0.7f, 0.25f},
                            {0.45f, -0.6f}, {-0.45f, -0.6f}, {0, -0.8f}};
    // Points are art pixels on the 96-pixel drawing, so x = 48 is the middle: the dual gun's 38
    // and 58 lie 10 to either side. The triple gun lists its outer pair first and its middle
    // barrel last.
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

// Works on a local copy and returns it only when the checks pass; on failure the result is empty
// and `error` names the file and the first problem.
std::optional<WeaponTuning> WeaponTuning::Parse(const std::string& text, const std::string& fileName,
                                                std::string& error) {
    error.clear();
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which is tested next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = fileName + ": not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = fileName + ": the top level must be an object";
        return std::nullopt;
    }
    Reader r{fileName, error};
    WeaponTuning t = Defaults();
    auto group = root.find("projectiles");
    if (group == root.end() || !group->is_object()) {
        r.Fail("projectiles", "must be an object");
        return std::nullopt;
    }
    // The chain stops at the first failure, so the message names the first bad field in this
    // order, not in file order. Enemy shots pass false for the speed: EnemyMissileMove sets its
    // own kSpeed at each enabling.
    bool ok =
        r.Projectile(*group, "playerNormal", t.playerNormal, true, false) &&
        r.Projectile(*group, "playerBig", t.playerBig, true, false) &&
        r.Projectile(*group, "playerEMP", t.playerEMP, true, true) &&
        r.Projectile(*group, "playerMissile", t.playerMissile, true, false) &&
        r.Projectile(*group, "enemyNormal", t.enemyNormal, false, false) &&
        r.Projectile(*group, "enemyBig", t.enemyBig, false, false) &&
        r.Projectile(*group, "enemyEMP", t.enemyEMP, false, true) &&
        r.Projectile(*group, "enemyMissile", t.enemyMissile, false, false) &&
        r.Count(root, "enemyDestroyPoolSize", "enemyDestroyPoolSize", t.enemyDestroyPoolSize, 1, 1000) &&
        r.Number(root, "enemyShipRadius", "enemyShipRadius", t.enemyShipRadius, 0.05f, 5) &&
        r.Points(root, "enemyStartPositions", t.enemyStartPositions, 1, kArenaStartHalf - 0.5f) &&
        r.Points(root, "enemySlotPositions", t.enemySlotPositions, 6, 3);
    if (!ok) return std::nullopt;
    // The beam group came later than the rest: a file without it keeps the default sizes.
    auto beams = root.find("beams");
    if (beams == root.end()) return t;
    if (!beams->is_object()) {
        r.Fail("beams", "must be an object");
        return std::nullopt;
    }
    BeamTuning& b = t.beams;
    // Once the group is present it must be complete: each of these fields is required, and one
    // missing rejects the file.
    ok = r.Number(*beams, "laserLength", "beams.laserLength", b.laserLength, 0.1f, 30) &&
         r.Number(*beams, "laserWidth", "beams.laserWidth", b.laserWidth, 0.01f, 2) &&
         r.Count(*beams, "stayLaserLevel", "beams.stayLaserLevel", b.stayLaserLevel, 0, 200) &&
         r.Number(*beams, "sawRadius", "beams.sawRadius", b.sawRadius, 0.05f, 5) &&
         r.Number(*beams, "assistRadius", "beams.assistRadius", b.assistRadius, 0.05f, 5) &&
         r.Number(*beams, "enemyTemplateDMG", "beams.enemyTemplateDMG", b.enemyTemplateDMG, 0, 10000);
    if (!ok) return std::nullopt;
    // Like the beams, a file without the turret geometry keeps the built-in table.
    if (auto geometry = root.find("turretGeometry"); geometry != root.end() && !r.Geometry(*geometry, t.turretGeometry))
        return std::nullopt;
    return t;
}

// The path doubles as the file name in Parse's messages, so an error shows which file was read.
std::optional<WeaponTuning> WeaponTuning::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

namespace {
// The one stored set behind Get, LoadShipped and Set. As a function-local static it is created at
// first use, so callers do not depend on the initialisation order of other globals.
std::optional<WeaponTuning>& Current() {
    static std::optional<WeaponTuning> current;
    return current;
}
}  // namespace

const WeaponTuning& WeaponTuning::Get() {
    std::optional<WeaponTuning>& current = Current();
    if (!current) {
        std::string error;
        // Runs only while nothing is stored. The defaults are stored after a failure too, so the
        // file is not tried again at each call and the message is logged once.
        current = Load(ShippedPath(), error);
        if (!current) {
            Log("{} (using the built-in weapon tuning)", error);
            current = Defaults();
        }
    }
    // The reference stays bound to the stored set, so its holder sees new values after LoadShipped
    // or Set; pointers into its lists may not survive that.
    return *current;
}

std::string WeaponTuning::ShippedPath() {
    return std::string(TA_ASSET_DIR) + "/config/weapon_tuning.json";
}

bool WeaponTuning::LoadShipped(std::string& error) {
    std::optional<WeaponTuning> loaded = Load(ShippedPath(), error);
    // On failure the set in use stays as it was and the caller gets the reason in `error`, whereas
    // Get logs the problem and falls back.
    if (!loaded) return false;
    Current() = std::move(loaded);
    return true;
}

// Stores a copy as given; the ranges that Parse enforces are up to the caller here. Calling it
// before the first Get also keeps the shipped file from being read.
void WeaponTuning::Set(const WeaponTuning& tuning) {
    Current() = tuning;
}
