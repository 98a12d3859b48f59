#include "game/scenes/enemy_turret_templates.h"

#include <string>

#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/enemy_art.h"
#include "game/art/turret_art.h"
#include "game/scenes/template_kit.h"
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
#include "game/weapons/weapon_tuning.h"

namespace EnemyTurretTemplates {
namespace {
using TemplateKit::Sprite;

// Enemy turrets are a little smaller than the player's (their hulls are 1.6 across); the art is
// 96 px square with its pivot on the base centre.
constexpr float kTurretSize = 0.5f;
constexpr int kTurretOrder = 5;
constexpr int kFxOrder = 9;
constexpr TemplateKit::TurretFrame kTurret{kTurretSize, 0.1f, kFxOrder};
const Color kTint = Color::Hex(0xFF8A5C);   // warm coral over the white turret art
const Color kFlash = Color::Hex(0xFF7A2A);  // enemy muzzle and shot orange
const Color kEMPFlash = Color::Hex(0xFF5AD2);

/// A beam at art pixel (x, y), its pivot at its base so its length grows outward.
SpriteRenderer* Beam(GameObject& turret, const char* name, float x, float y, Vector2 size, bool active) {
    return kTurret.Beam(turret, name, x, y, TurretArt::kEnemyBeam, size, kTurretOrder - 1, active);
}

/// A flash beam: hidden, its collider closed until the first flash opens it.
SpriteRenderer* FlashBeam(GameObject& turret, const char* name, float x, float y) {
    const BeamTuning& b = WeaponTuning::Get().beams;
    SpriteRenderer* beam = Beam(turret, name, x, y, {b.lazorWidth, b.lazorLength}, false);
    beam->gameObject->GetComponent<BoxCollider>()->SetEnabled(false);
    beam->gameObject->AddComponent<EnemyLazorSelf>()->f_enemyMissileDMG = b.enemyTemplateDMG;
    return beam;
}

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
    gun->ptcl_fire = kTurret.Muzzle(root, "Fire", 48, 88, kFlash);
}

void Dual(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kDual);
    auto* gun = root.AddComponent<EnemyTurretDual>();
    gun->enemyDMGSetting = damage;
    gun->trCenterPosition = kTurret.Point(root, "Center", 48, 40);
    gun->ptcl_fireL = kTurret.Muzzle(root, "FireL", 38, 88, kFlash);
    gun->ptcl_fireR = kTurret.Muzzle(root, "FireR", 58, 88, kFlash);
}

void Lazor(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kLazor);
    auto* lazor = root.AddComponent<EnemyTurretLazor>();
    lazor->enemyDMGSetting = damage;
    lazor->ptcl_fire = kTurret.Muzzle(root, "Fire", 48, 90, kFlash);
    lazor->srLazor = FlashBeam(root, "Beam", 48, 90);
}

void StayLazor(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kStayLazor);
    auto* lazor = root.AddComponent<EnmeyTurretStayLazor>();
    lazor->enemyDMGSetting = damage;
    // Its length is set from Level at start-up; the loadout writes Level before that.
    lazor->srLazor = Beam(root, "Beam", 48, 90, {EnmeyTurretStayLazor::kWidth, 1}, true);
    lazor->srLazor->gameObject->AddComponent<EnmeyLazorStaySelf>()->f_dmg =
        WeaponTuning::Get().beams.enemyTemplateDMG;
}

void LazorDual(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kLazorDual);
    auto* lazor = root.AddComponent<EnemyTurretLazorDual>();
    lazor->enemyDMGSetting = damage;
    lazor->ptcl_fireL = kTurret.Muzzle(root, "FireL", 36, 90, kFlash);
    lazor->ptcl_fireR = kTurret.Muzzle(root, "FireR", 60, 90, kFlash);
    lazor->srLazorL = FlashBeam(root, "BeamL", 36, 90);
    lazor->srLazorR = FlashBeam(root, "BeamR", 60, 90);
}

void Saw(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kSaw);
    const BeamTuning& b = WeaponTuning::Get().beams;
    auto* saw = root.AddComponent<EnemyTurretSaw>();
    saw->enemyDMGSetting = damage;
    GameObject* blade = kTurret.Point(root, "Blade", 48, 96);
    // The blade art is white: tinted it reads as the enemies' saw.
    saw->srSaw = Sprite(*blade, TurretArt::kSawBlade, {2 * b.sawRadius, 2 * b.sawRadius}, kTurretOrder + 1, kTint);
    blade->AddComponent<CircleCollider>()->radius = b.sawRadius;
    blade->AddComponent<EnemySawSelf>()->f_dmg = b.enemyTemplateDMG;
    blade->AddComponent<Rotater>()->rotateSpeed = -720;
}

void Triple(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kTriple);
    auto* gun = root.AddComponent<EnemyTurretTriple>();
    gun->enemyDMGSetting = damage;
    gun->trCenterPosition = kTurret.Point(root, "Center", 48, 40);
    gun->ptcl_fireL = kTurret.Muzzle(root, "FireL", 24, 86, kFlash);
    gun->ptcl_fireR = kTurret.Muzzle(root, "FireR", 72, 86, kFlash);
    gun->trCenterFire = kTurret.Point(root, "FireC", 48, 92);
}

void EMP(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kEMP);
    auto* gun = root.AddComponent<EnemyTurretEMP>();
    gun->enemyDMGSetting = damage;
    gun->ptcl_fire = kTurret.Muzzle(root, "Fire", 48, 84, kEMPFlash);
}

void Missile(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kMissile);
    auto* launcher = root.AddComponent<EnemyTurretMissile>();
    launcher->enemyDMGSetting = damage;
    launcher->ptcl_fire = kTurret.Muzzle(root, "Fire", 48, 80, Color::White());
    GameObject* image = GameObject::Create("MissileImg", &root, false);
    // The waiting missile sits at the launcher's tip, where the real one leaves: clear of the hull.
    image->transform.localPosition = kTurret.At(48, 80);
    Sprite(*image, EnemyArt::kShotMissile, {0.15f, 0.35f}, kTurretOrder + 1, Color::White());
    launcher->go_missileImg = image;
}

void Big(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kBig);
    auto* gun = root.AddComponent<EnemyTurretBig>();
    gun->enemyDMGSetting = damage;
    gun->ptcl_fire = kTurret.Muzzle(root, "Fire", 48, 92, kFlash);
}

std::array<Template, TurretType::kCount> All() {
    return {&Basic, &Dual, &Lazor, &StayLazor, &LazorDual, &Saw, &Triple, &EMP, &Missile, &Big};
}
}  // namespace EnemyTurretTemplates
