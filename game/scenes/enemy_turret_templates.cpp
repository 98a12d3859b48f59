#include "game/scenes/enemy_turret_templates.h"

#include <string>

#include "engine/fx/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/turret_art.h"
#include "game/weapons/enemy_dmg_setting.h"
#include "game/weapons/enemy_turret_basic.h"
#include "game/weapons/enemy_turret_big.h"
#include "game/weapons/enemy_turret_dual.h"
#include "game/weapons/enemy_turret_emp.h"
#include "game/weapons/enemy_turret_missile.h"
#include "game/weapons/enemy_turret_triple.h"

namespace EnemyTurretTemplates {
namespace {
// Enemy turrets are a little smaller than the player's (their hulls are 1.6 across); the art is
// 96 px square with its pivot on the base centre.
constexpr float kTurretSize = 0.5f;
constexpr float kPx = kTurretSize / 96;
constexpr int kTurretOrder = 5;
constexpr int kFxOrder = 9;
const Color kTint = Color::Hex(0xFF8A5C);   // warm coral over the white turret art
const Color kFlash = Color::Hex(0xFF7A2A);  // enemy muzzle and shot orange
const Color kEMPFlash = Color::Hex(0xFF5AD2);

Vector3 ArtPoint(float x, float y) {
    return {(x - 48) * kPx, (y - 40) * kPx, 0};
}

SpriteRenderer* Sprite(GameObject& o, std::string_view name, Vector2 size, int order, Color color) {
    auto* r = o.AddComponent<SpriteRenderer>();
    r->SetSprite(name);
    r->size = size;
    r->sortingOrder = order;
    r->color = color;
    return r;
}

ParticleSystem* Muzzle(GameObject& turret, const char* name, float x, float y, Color color) {
    GameObject* o = GameObject::Create(name, &turret);
    o->transform.localPosition = ArtPoint(x, y);
    auto* p = o->AddComponent<ParticleSystem>();
    p->sprite = SpriteLibrary::Find("soft_circle");
    p->playOnEnable = false;
    p->burstCount = 6;
    p->lifetimeMin = 0.08f;
    p->lifetimeMax = 0.15f;
    p->speedMin = 0.5f;
    p->speedMax = 1.5f;
    p->sizeStart = 0.1f;
    p->spreadDegrees = 60;
    p->colorStart = color;
    p->colorEnd = color.WithAlpha(0);
    p->sortingOrder = kFxOrder;
    return p;
}

GameObject* Point(GameObject& turret, const char* name, float x, float y) {
    GameObject* o = GameObject::Create(name, &turret);
    o->transform.localPosition = ArtPoint(x, y);
    return o;
}

EnemyDMGSetting* Base(GameObject& root, int type) {
    root.name = "EnemyTurret" + std::to_string(type);
    Sprite(root, TurretArt::TurretName(type), {kTurretSize, kTurretSize}, kTurretOrder, kTint);
    return root.AddComponent<EnemyDMGSetting>();
}
}  // namespace

void Basic(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kSingle);
    auto* gun = root.AddComponent<EnemyTurretBasic>();
    gun->enemyDMGSetting = damage;
    gun->ptcl_fire = Muzzle(root, "Fire", 48, 88, kFlash);
}

void Dual(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kDual);
    auto* gun = root.AddComponent<EnemyTurretDual>();
    gun->enemyDMGSetting = damage;
    gun->trCenterPosition = Point(root, "Center", 48, 40);
    gun->ptcl_fireL = Muzzle(root, "FireL", 38, 88, kFlash);
    gun->ptcl_fireR = Muzzle(root, "FireR", 58, 88, kFlash);
}

void Lazor(GameObject& root) {
    Base(root, TurretType::kLazor);
    Point(root, "Fire", 48, 90);
}

void StayLazor(GameObject& root) {
    Base(root, TurretType::kStayLazor);
    Point(root, "Fire", 48, 90);
}

void LazorDual(GameObject& root) {
    Base(root, TurretType::kLazorDual);
    Point(root, "FireL", 36, 90);
    Point(root, "FireR", 60, 90);
}

void Saw(GameObject& root) {
    Base(root, TurretType::kSaw);
    Point(root, "Blade", 48, 60);
}

void Triple(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kTriple);
    auto* gun = root.AddComponent<EnemyTurretTriple>();
    gun->enemyDMGSetting = damage;
    gun->trCenterPosition = Point(root, "Center", 48, 40);
    gun->ptcl_fireL = Muzzle(root, "FireL", 24, 86, kFlash);
    gun->ptcl_fireR = Muzzle(root, "FireR", 72, 86, kFlash);
    gun->trCenterFire = Point(root, "FireC", 48, 92);
}

void EMP(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kEMP);
    auto* gun = root.AddComponent<EnemyTurretEMP>();
    gun->enemyDMGSetting = damage;
    gun->ptcl_fire = Muzzle(root, "Fire", 48, 84, kEMPFlash);
}

void Missile(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kMissile);
    auto* launcher = root.AddComponent<EnemyTurretMissile>();
    launcher->enemyDMGSetting = damage;
    launcher->ptcl_fire = Muzzle(root, "Fire", 48, 80, Color::White());
    GameObject* image = GameObject::Create("MissileImg", &root, false);
    image->transform.localPosition = {0, 10 * kPx, 0};
    Sprite(*image, EnemyArt::kShotMissile, {0.15f, 0.35f}, kTurretOrder + 1, Color::White());
    launcher->go_missileImg = image;
}

void Big(GameObject& root) {
    EnemyDMGSetting* damage = Base(root, TurretType::kBig);
    auto* gun = root.AddComponent<EnemyTurretBig>();
    gun->enemyDMGSetting = damage;
    gun->ptcl_fire = Muzzle(root, "Fire", 48, 92, kFlash);
}

std::array<Template, TurretType::kCount> All() {
    return {&Basic, &Dual, &Lazor, &StayLazor, &LazorDual, &Saw, &Triple, &EMP, &Missile, &Big};
}
}  // namespace EnemyTurretTemplates
