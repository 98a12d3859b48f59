/*
 * Holds the templates of the demonstration battle: each fills an empty root object with pictures
 * and scripts and links the scripts to their parts. The ship template mounts the two turret
 * templates on its hull, and the shot template is run by a pool rather than placed in the scene.
 * Hit radii, shot speed and muzzle positions come from the battle's own tuning and geometry, so a
 * change there shows here too. The intro scene fills the pools before it creates the ship.
 */
#include "game/scenes/intro_templates.h"

#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/battle_art.h"
#include "game/art/enemy_art.h"
#include "game/art/turret_art.h"
#include "game/config/weapon_tuning.h"
#include "game/intro/intro_enemy_status.h"
#include "game/intro/intro_missile_move.h"
#include "game/intro/intro_player_move.h"
#include "game/intro/intro_triple_turret.h"
#include "game/intro/intro_turret_stay_lazor.h"
#include "game/saved/turret_type.h"
#include "game/scenes/player_ship_template.h"
#include "game/scenes/template_kit.h"
#include "game/scenes/weapon_templates.h"
#include "game/ui/palette.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/player/stay_lazor_ctrl.h"
#include "game/weapons/pool_manager.h"

namespace IntroTemplates {
namespace {
using TemplateKit::Sprite;
constexpr const TemplateKit::TurretFrame& kTurret = WeaponTemplates::kPlayerTurretFrame;
constexpr int kFore = 6;
constexpr int kAft = 7;
// Higher orders draw on top: the beam uses kTurretOrder - 1 = 4, which puts it over the enemy
// hulls at 3 and under the turret.
constexpr int kTurretOrder = 5;
constexpr float kHullSize = 1.6f;
constexpr float kBarWidth = 1.2f;
constexpr float kBarHeight = 0.14f;
constexpr float kBarY = 1.05f;
constexpr int kHullOrder = 3;
constexpr int kBarOrder = 20;
const Color kCyan = Palette::kPlayerCyan;

/// A turret picture mounted on the ship's spot `slot`, facing outward.
GameObject* Mount(GameObject& body, int slot, Template build) {
    GameObject* spot = GameObject::Create("Spot" + std::to_string(slot), &body);
    spot->transform.localPosition = PlayerShipTemplate::SpotPosition(slot);
    // Turret pictures point up, while headings count from the x axis, hence the 90 degrees: a
    // heading of 90 needs no turn and a heading of 0 turns the picture by -90.
    spot->transform.SetLocalRotation(PlayerShipTemplate::SpotHeading(slot) - 90);
    return Instantiate(build, spot);
}
}  // namespace

void TripleTurret(GameObject& root) {
    root.name = "IntroTripleTurret";
    Sprite(root, TurretArt::TurretName(TurretType::kTriple), {kTurret.size, kTurret.size}, kTurretOrder);
    auto* gun = root.AddComponent<IntroTripleTurret>();
    // Muzzles where the battle's triple gun has them, so its lines of fire are the same.
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kTriple);
    const TemplateKit::TurretFrame frame = kTurret.Around(g);
    gun->trCenterPosition = frame.Point(root, "Center", g.centre);
    gun->ptcl_fireL = frame.Muzzle(root, "FireL", g.muzzles[0], kCyan);
    gun->ptcl_fireR = frame.Muzzle(root, "FireR", g.muzzles[1], kCyan);
    // The third muzzle gets a bare point without a particle effect, unlike the left and right
    // ones.
    gun->trCenterFire = frame.Point(root, "FireC", g.muzzles[2]);
}

void StayLazorTurret(GameObject& root) {
    root.name = "IntroStayLazor";
    Sprite(root, TurretArt::TurretName(TurretType::kStayLazor), {kTurret.size, kTurret.size}, kTurretOrder);
    auto* lazor = root.AddComponent<IntroTurretStayLazor>();
    lazor->lvTemp = WeaponTuning::Get().beams.stayLaserLevel;
    // Off until the battle starts; its size comes from lvTemp then, and it re-arms after each contact.
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kStayLazor);
    SpriteRenderer* beam = kTurret.Around(g).Beam(root, "Beam", g.beamBases[0], TurretArt::kBeam,
                                                  {IntroTurretStayLazor::kWidth, 1}, kTurretOrder - 1, false);
    // The beam uses its own pivot at the bottom centre instead of the sprite's, so it grows
    // forward from the muzzle: at length 4 it reaches from 0 to 4, not from -2 to 2.
    beam->useSpritePivot = false;
    beam->pivot = {0.5f, 0};
    beam->gameObject->AddComponent<StayLazorCtrl>();
    lazor->srLazor = beam;
}

void Ship(GameObject& root) {
    root.name = "IntroPlayer";
    root.tag = "Player";
    GameObject* body = GameObject::Create("Body", &root);
    Sprite(*body, BattleArt::kPlayerHull, {1.3f, 1.3f}, 5);
    auto* ship = root.AddComponent<IntroPlayerMove>();
    // The turrets hang under the body rather than the root, so they follow any move or turn of the
    // hull picture.
    ship->go_tripleturret.emplace_back(Mount(*body, kFore, &TripleTurret));
    ship->go_stayLazor.emplace_back(Mount(*body, kAft, &StayLazorTurret));
}

void Enemy(GameObject& root) {
    root.tag = std::string(Tags::kEnemy);
    auto* hitCircle = root.AddComponent<CircleCollider>();
    // The hit circle follows the battle's tuning, not kHullSize, so resizing the picture leaves
    // the hit area unchanged.
    hitCircle->radius = WeaponTuning::Get().enemyShipRadius;
    auto* status = root.AddComponent<IntroEnemyStatus>();
    status->myCircleColr2d = hitCircle;
    status->color_DMG = Color::Hex(0xFFE08A);  // a pale flash that reads against the red hull and bar

    GameObject* hull = GameObject::Create("Hull", &root);
    Sprite(*hull, EnemyArt::HullName(0), {kHullSize, kHullSize}, kHullOrder);  // the warm-red look
    GameObject* back = GameObject::Create("HPBarBack", &root);
    // The bar and its back start at the left end, x = -0.6, and the end marker sits at 0.6. This
    // relies on the bar sprite's pivot being on its left edge, so that a narrower bar empties from
    // the right.
    back->transform.localPosition = {-kBarWidth / 2, kBarY, 0};
    Sprite(*back, EnemyArt::kBar, {kBarWidth, kBarHeight}, kBarOrder - 1, Color(0, 0, 0, 0.5f));
    GameObject* bar = GameObject::Create("HPBar", &root);
    bar->transform.localPosition = {-kBarWidth / 2, kBarY, 0};
    status->spr_HPBar = Sprite(*bar, EnemyArt::kBar, {kBarWidth, kBarHeight}, kBarOrder, Palette::kDamageRed);
    GameObject* end = GameObject::Create("HPBarEnd", &root);
    end->transform.localPosition = {kBarWidth / 2, kBarY, 0};
    status->go_endPos = end;
    // Starts hidden and without a position, so it must be placed along the bar before it is shown.
    GameObject* flash = GameObject::Create("HPDMG", &root, false);
    status->spr_HPDMG = Sprite(*flash, EnemyArt::kBarFlash, {kBarWidth, kBarHeight}, kBarOrder + 1);
}

void Shot(GameObject& root) {
    // The values are copied as each shot is built, so a later change to the tuning does not reach
    // shots already in the pool.
    const ProjectileTuning& t = WeaponTuning::Get().playerNormal;
    root.name = "IntroShot";
    root.tag = Tags::PlayerMissile(0);
    root.AddComponent<CircleCollider>()->radius = t.radius;
    auto* move = root.AddComponent<IntroMissileMove>();
    move->moveSpeed = t.moveSpeed;
    move->go_missile = WeaponTemplates::ShotBody(root, TurretArt::kShotNormal, {0.3f, 0.3f});
    move->ptcl_hit = WeaponTemplates::PlayerShotHitEffect(root);
}

// Sets just these two pools; an intro weapon that draws from another one needs that pool filled
// here as well.
void FillPools(PoolManager& pools, GameObject* holder) {
    pools.pool_playerMissileNormal = ObjectPool(&Shot, kShotPoolSize, holder);
    pools.pool_EnemyDestroy = ObjectPool(&WeaponTemplates::EnemyDestroyExplosion, kExplosionPoolSize, holder);
}
}  // namespace IntroTemplates
