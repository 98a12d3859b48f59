/*
 * Assembles the enemy turrets in code, one builder function per turret type. Each builder first
 * calls Base, which gives the root its picture, type number and damage settings, then adds the
 * component that runs that type's weapon and hands it pointers to those settings and to the
 * muzzles, beams or blade made as children. Part positions come from TurretGeometry and go through
 * a TurretFrame centred for the type, so parts stay lined up with the art. Tuning values are read
 * while building, so a later change reaches only turrets built after it.
 */
#include "game/scenes/enemy_turret_templates.h"

#include <string>

#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/enemy_art.h"
#include "game/art/turret_art.h"
#include "game/config/weapon_tuning.h"
#include "game/scenes/template_kit.h"
#include "game/ui/palette.h"
#include "game/weapons/enemy/enemy_dmg_setting.h"
#include "game/weapons/enemy/enemy_lazor_self.h"
#include "game/weapons/enemy/enemy_saw_self.h"
#include "game/weapons/enemy/enemy_turret_basic.h"
#include "game/weapons/enemy/enemy_turret_big.h"
#include "game/weapons/enemy/enemy_turret_dual.h"
#include "game/weapons/enemy/enemy_turret_emp.h"
#include "game/weapons/enemy/enemy_turret_lazor.h"
#include "game/weapons/enemy/enemy_turret_lazor_dual.h"
#include "game/weapons/enemy/enemy_turret_missile.h"
#include "game/weapons/enemy/enemy_turret_saw.h"
#include "game/weapons/enemy/enemy_turret_triple.h"
#include "game/weapons/enemy/enmey_lazor_stay_self.h"
#include "game/weapons/enemy/enmey_turret_stay_lazor.h"
#include "game/weapons/rotater.h"
#include "game/weapons/weapon_kind.h"

namespace EnemyTurretTemplates {
namespace {
using TemplateKit::Sprite;

// Enemy turrets are a little smaller than the player's (their hulls are 1.6 across); the art is
// 96 px square with its pivot on its kind's centre, and parts sit where the kind's geometry puts them.
constexpr float kTurretSize = 0.5f;
// The layers count from here: beams draw at 4, under the turret, while the saw blade and the
// waiting missile draw at 6, over it.
constexpr int kTurretOrder = 5;
constexpr int kFxOrder = 9;
// Shares kTurretSize with the sprite drawn in Base; if the two differed, muzzles and beams would
// drift off the art. Builders go through Frame() instead of using this directly, since it isn't
// centred on any type yet.
constexpr TemplateKit::TurretFrame kTurret{kTurretSize, 0.1f, kFxOrder};
const Color kTint = Color::Hex(0xFF8A5C);    // warm coral over the white turret art
const Color kFlash = Palette::kEnemyOrange;  // enemy muzzle and shot orange
const Color kEMPFlash = Color::Hex(0xFF5AD2);

/// The turret frame around the centre of kind `type`.
TemplateKit::TurretFrame Frame(int type) {
    return kTurret.Around(TurretGeometry::Of(type));
}

/// A beam based at art pixel `base` of `frame`, its pivot at its base so its length grows outward.
SpriteRenderer* Beam(GameObject& turret, const TemplateKit::TurretFrame& frame, const char* name,
                     Vector2 base, Vector2 size, bool active) {
    // One layer below the turret, so the hull covers the beam where the two overlap.
    return frame.Beam(turret, name, base, TurretArt::kEnemyBeam, size, kTurretOrder - 1, active);
}

/// A flash beam: hidden, its collider closed until the first flash opens it.
SpriteRenderer* FlashBeam(GameObject& turret, const TemplateKit::TurretFrame& frame, const char* name,
                          Vector2 base) {
    const BeamTuning& b = WeaponTuning::Get().beams;
    SpriteRenderer* beam = Beam(turret, frame, name, base, {b.laserWidth, b.laserLength}, false);
    // Relies on the frame's Beam having put a BoxCollider on the object, as the result isn't
    // checked. Activating the object and enabling its collider are separate steps, so showing the
    // beam doesn't by itself make it hit.
    beam->gameObject->GetComponent<BoxCollider>()->SetEnabled(false);
    // The beam holds its own damage figure, separate from the EnemyDMGSetting on the root that the
    // loadout writes.
    beam->gameObject->AddComponent<EnemyLazorSelf>()->f_enemyMissileDMG = b.enemyTemplateDMG;
    return beam;
}

// Call it once per root, before the type's own parts: it adds components each time it runs. The
// returned settings still hold their defaults, and the caller must pass them to its weapon
// component. `type` picks both the name and the art, so type 3 gives "EnemyTurret3".
EnemyDMGSetting* Base(GameObject& root, int type) {
    root.name = "EnemyTurret" + std::to_string(type);
    Sprite(root, TurretArt::TurretName(type), {kTurretSize, kTurretSize}, kTurretOrder, kTint);
    root.AddComponent<WeaponKind>()->type = type;
    return root.AddComponent<EnemyDMGSetting>();
}
}  // namespace

void Basic(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kSingle);
    auto* gun = root.AddComponent<EnemyTurretBasic>();
    gun->enemyDMGSetting = damage;
    gun->ptcl_fire = Frame(TurretType::kSingle)
                         .Muzzle(root, "Fire", TurretGeometry::Of(TurretType::kSingle).muzzles[0], kFlash);
}

// Muzzle 0 is the left barrel and 1 the right, and the two must stay matched to ptcl_fireL and
// ptcl_fireR. The centre is a bare point with no flash.
void Dual(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kDual);
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kDual);
    const TemplateKit::TurretFrame frame = Frame(TurretType::kDual);
    auto* gun = root.AddComponent<EnemyTurretDual>();
    gun->enemyDMGSetting = damage;
    gun->trCenterPosition = frame.Point(root, "Center", g.centre);
    gun->ptcl_fireL = frame.Muzzle(root, "FireL", g.muzzles[0], kFlash);
    gun->ptcl_fireR = frame.Muzzle(root, "FireR", g.muzzles[1], kFlash);
}

// The flash and the beam have separate origins: muzzles[0] for the particles, beamBases[0] for the
// beam, which starts hidden.
void Lazor(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kLazor);
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kLazor);
    const TemplateKit::TurretFrame frame = Frame(TurretType::kLazor);
    auto* lazor = root.AddComponent<EnemyTurretLazor>();
    lazor->enemyDMGSetting = damage;
    lazor->ptcl_fire = frame.Muzzle(root, "Fire", g.muzzles[0], kFlash);
    lazor->srLazor = FlashBeam(root, frame, "Beam", g.beamBases[0]);
}

// Unlike the flash lasers, this beam is active from the start, its collider isn't closed here and
// there is no muzzle flash.
void StayLazor(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kStayLazor);
    auto* lazor = root.AddComponent<EnmeyTurretStayLazor>();
    lazor->enemyDMGSetting = damage;
    // Its length is set from Level at start-up; the loadout writes Level before that.
    lazor->srLazor = Beam(root, Frame(TurretType::kStayLazor), "Beam",
                          TurretGeometry::Of(TurretType::kStayLazor).beamBases[0],
                          {EnmeyTurretStayLazor::kWidth, 1}, true);
    lazor->srLazor->gameObject->AddComponent<EnmeyLazorStaySelf>()->f_dmg =
        WeaponTuning::Get().beams.enemyTemplateDMG;
}

// Each beam gets its own collider and damage component through FlashBeam, so the left and right
// ones can be opened separately.
void LazorDual(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kLazorDual);
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kLazorDual);
    const TemplateKit::TurretFrame frame = Frame(TurretType::kLazorDual);
    auto* lazor = root.AddComponent<EnemyTurretLazorDual>();
    lazor->enemyDMGSetting = damage;
    lazor->ptcl_fireL = frame.Muzzle(root, "FireL", g.muzzles[0], kFlash);
    lazor->ptcl_fireR = frame.Muzzle(root, "FireR", g.muzzles[1], kFlash);
    lazor->srLazorL = FlashBeam(root, frame, "BeamL", g.beamBases[0]);
    lazor->srLazorR = FlashBeam(root, frame, "BeamR", g.beamBases[1]);
}

// The saw has no flash; its muzzles[0] entry is used as the blade's mounting point.
void Saw(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kSaw);
    const BeamTuning& b = WeaponTuning::Get().beams;
    auto* saw = root.AddComponent<EnemyTurretSaw>();
    saw->enemyDMGSetting = damage;
    GameObject* blade =
        Frame(TurretType::kSaw).Point(root, "Blade", TurretGeometry::Of(TurretType::kSaw).muzzles[0]);
    // The blade art is white: tinted it reads as the enemies' saw.
    saw->srSaw =
        Sprite(*blade, TurretArt::kSawBlade, {2 * b.sawRadius, 2 * b.sawRadius}, kTurretOrder + 1, kTint);
    // The sprite is sized by diameter and the collider by radius, both from sawRadius: a radius of
    // 0.4 would give a 0.8 wide picture. Change them together so that the hit circle keeps
    // matching the blade.
    blade->AddComponent<CircleCollider>()->radius = b.sawRadius;
    blade->AddComponent<EnemySawSelf>()->f_dmg = b.enemyTemplateDMG;
    // The spin is on the blade's own object, not the root, so the turret picture doesn't turn with
    // it.
    blade->AddComponent<Rotater>()->rotateSpeed = -720;
}

// The geometry lists the muzzles as left, right, centre. The centre one, index 2, is a plain point
// without a particle flash of its own.
void Triple(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kTriple);
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kTriple);
    const TemplateKit::TurretFrame frame = Frame(TurretType::kTriple);
    auto* gun = root.AddComponent<EnemyTurretTriple>();
    gun->enemyDMGSetting = damage;
    gun->trCenterPosition = frame.Point(root, "Center", g.centre);
    gun->ptcl_fireL = frame.Muzzle(root, "FireL", g.muzzles[0], kFlash);
    gun->ptcl_fireR = frame.Muzzle(root, "FireR", g.muzzles[1], kFlash);
    gun->trCenterFire = frame.Point(root, "FireC", g.muzzles[2]);
}

// Wired like Basic, but with a pink flash that sets it apart from the orange of the other guns.
void EMP(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kEMP);
    auto* gun = root.AddComponent<EnemyTurretEMP>();
    gun->enemyDMGSetting = damage;
    gun->ptcl_fire = Frame(TurretType::kEMP)
                         .Muzzle(root, "Fire", TurretGeometry::Of(TurretType::kEMP).muzzles[0], kEMPFlash);
}

void Missile(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kMissile);
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kMissile);
    const TemplateKit::TurretFrame frame = Frame(TurretType::kMissile);
    auto* launcher = root.AddComponent<EnemyTurretMissile>();
    launcher->enemyDMGSetting = damage;
    launcher->ptcl_fire = frame.Muzzle(root, "Fire", g.muzzles[0], Color::White());
    GameObject* image = GameObject::Create("MissileImg", &root, false);
    // The waiting missile sits at the launcher's tip, where the real one leaves: clear of the hull.
    image->transform.localPosition = frame.At(g.loadedMissile);
    // White leaves the missile art in its own colours, without the coral tint of the turret
    // beneath it.
    Sprite(*image, EnemyArt::kShotMissile, {0.15f, 0.35f}, kTurretOrder + 1, Color::White());
    // The picture is created inactive, so the launcher needs this reference to show it.
    launcher->go_missileImg = image;
}

void Big(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kBig);
    auto* gun = root.AddComponent<EnemyTurretBig>();
    gun->enemyDMGSetting = damage;
    gun->ptcl_fire =
        Frame(TurretType::kBig).Muzzle(root, "Fire", TurretGeometry::Of(TurretType::kBig).muzzles[0], kFlash);
}

// The position in the array is the turret type, so index 3 must be StayLazor. A new type needs its
// builder at the matching place: too many entries fail to compile, but too few compile and leave
// the last ones empty.
std::array<Template, TurretType::kCount> All() {
    return {&Basic, &Dual, &Lazor, &StayLazor, &LazorDual, &Saw, &Triple, &EMP, &Missile, &Big};
}
}  // namespace EnemyTurretTemplates
