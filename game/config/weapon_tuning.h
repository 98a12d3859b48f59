#pragma once
// Numbers of the weapons and enemy ships that the scenes carry: projectile speeds, collider
// radii, pool sizes, enemy start positions, turret slot placement and where each turret kind's parts
// sit. Loaded from
// assets/config/weapon_tuning.json.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/config/turret_geometry.h"

struct ProjectileTuning {
    float moveSpeed = 0.2f;  ///< units per frame (enemy shots always fly at 0.07)
    float radius = 0.15f;    ///< collider radius
    float stunRadius = 0;    ///< EMP shots: radius of the stun area
    int poolSize = 64;
};

/// Sizes of the beam, saw and assist weapons, and the damage their templates carry until the enemy
/// turret's own damage reaches them.
struct BeamTuning {
    float laserLength = 6;       ///< drawn length of the laser and twin-laser beams
    float laserWidth = 0.16f;    ///< drawn width of those beams
    int stayLaserLevel = 20;     ///< length level of the player's steady laser
    float sawRadius = 0.45f;     ///< the saw blade's collider
    float assistRadius = 0.5f;   ///< the assist weapons' collider around their ship (under the hull)
    float enemyTemplateDMG = 5;  ///< an enemy beam's or blade's damage before the turret's arrives
};

struct WeaponTuning {
    ProjectileTuning playerNormal, playerBig, playerEMP, playerMissile;
    ProjectileTuning enemyNormal, enemyBig, enemyEMP, enemyMissile;
    int enemyDestroyPoolSize = 12;
    float enemyShipRadius = 0.6f;
    std::vector<Vector2> enemyStartPositions;  ///< one per enemy ship, in roster order
    std::vector<Vector2> enemySlotPositions;   ///< 4..6 turret spots on an enemy hull
    BeamTuning beams;
    TurretGeometryTable turretGeometry;

    /// The shipped defaults (what the committed file holds).
    static WeaponTuning Defaults();
    /// Parses a file; on failure returns nothing and sets `error` to a message naming file and field.
    static std::optional<WeaponTuning> Load(const std::string& path, std::string& error);
    static std::optional<WeaponTuning> Parse(const std::string& text, const std::string& fileName,
                                             std::string& error);
    static std::string ShippedPath();
    /// Loads the shipped file as the tuning in use; false with the message when it is invalid (start-up
    /// refuses to run then).
    static bool LoadShipped(std::string& error);
    /// The tuning in use: the shipped file if it loads, otherwise the defaults (the failure is logged).
    static const WeaponTuning& Get();
    static void Set(const WeaponTuning& tuning);
};

/// One projectile of the tuning file, declared once: its key under "projectiles", its place in
/// WeaponTuning, which numbers beyond radius and pool size it takes (a player's shot its own speed, an
/// EMP its stun radius), and its built-in values. The defaults, the parsing and the known-field lists
/// all come from this table. A projectile added after files were written is marked `optional`: a file
/// without it keeps the built-in values.
struct ProjectileEntry {
    const char* key;
    ProjectileTuning WeaponTuning::*member;
    bool hasSpeed;
    bool hasStun;
    ProjectileTuning defaults;
    bool optional = false;
};
/// Every projectile, in file order.
std::span<const ProjectileEntry> ProjectileEntries();
