/*
 * Dresses empty roots as player turrets, shots and explosions, and fills the battle's pools with
 * the shots and explosions. A turret template starts with TurretBase for the hull and its
 * TurretIndex, then adds its weapon class and hands it parts placed through the kind's geometry.
 * Most shots go through PlayerShot or EnemyShot, which add the tag, collider, mover, body and hit
 * effect. The tuning is read each time a template runs, so a changed value reaches only objects
 * built afterwards.
 */
#include "game/scenes/weapon_templates.h"

#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/enemy_art.h"
#include "game/art/turret_art.h"
#include "game/config/weapon_tuning.h"
#include "game/scenes/explosion_template.h"
#include "game/scenes/template_kit.h"
#include "game/ui/palette.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/player/player_lazor_stay.h"
#include "game/weapons/player/saw_col_ctel.h"
#include "game/weapons/player/stay_lazor_ctrl.h"
#include "game/weapons/player/turret_0.h"
#include "game/weapons/player/turret_big.h"
#include "game/weapons/player/turret_dual.h"
#include "game/weapons/player/turret_emp.h"
#include "game/weapons/player/turret_lazor.h"
#include "game/weapons/player/turret_lazor_dual.h"
#include "game/weapons/player/turret_missile.h"
#include "game/weapons/player/turret_saw.h"
#include "game/weapons/player/turret_triple.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/projectiles/bullet_missile_move.h"
#include "game/weapons/projectiles/enemy_emp_missile.h"
#include "game/weapons/projectiles/enemy_missile_move.h"
#include "game/weapons/projectiles/missile_move.h"
#include "game/weapons/rotater.h"
#include "game/weapons/turret_index.h"

namespace WeaponTemplates {
namespace {
using TemplateKit::Sprite;

// Turret art is 0.6 units square with its pivot on its kind's centre; parts sit where the kind's
// geometry puts them.
constexpr float kTurretSize = 0.6f;
// Drawing order from back to front: beams at 4, hulls at 5, the saw blade and the waiting missile
// at 6, shots at 8, and flashes and hit effects at 9.
constexpr int kTurretOrder = 5;
constexpr int kShotOrder = 8;
constexpr TemplateKit::TurretFrame kTurret = kPlayerTurretFrame;
// The header repeats the size and the flash order as plain numbers. This stops the build if they
// drift from the constants here: 0.6 for the size, and 8 + 1 = 9 for the order.
static_assert(kTurret.size == kTurretSize && kTurret.fxOrder == kShotOrder + 1);
const Color kCyan = Palette::kPlayerCyan;
const Color kEnemyOrange = Palette::kEnemyOrange;

// `type` picks both the name and the art, so 3 gives "Turret3". The returned index is what each
// weapon class keeps as its turretIndex.
TurretIndex* TurretBase(GameObject& root, int type) {
    root.name = "Turret" + std::to_string(type);
    Sprite(root, TurretArt::TurretName(type), {kTurretSize, kTurretSize}, kTurretOrder);
    return root.AddComponent<TurretIndex>();
}

// Adds the burst as a child of the shot. With speeds of 1 to 3 and lives of 0.15 to 0.35 seconds,
// a particle flies at most about 3 * 0.35 = 1.05 units.
ParticleSystem* HitEffect(GameObject& root, Color color, int burst) {
    GameObject* o = GameObject::Create("Hit", &root);
    auto* p = o->AddComponent<ParticleSystem>();
    p->sprite = SpriteLibrary::Find("soft_circle");
    // Keeps the effect quiet when a shot is switched on; it has to be played explicitly at the
    // hit.
    p->playOnEnable = false;
    p->burstCount = burst;
    p->lifetimeMin = 0.15f;
    p->lifetimeMax = 0.35f;
    p->speedMin = 1;
    p->speedMax = 3;
    p->sizeStart = 0.22f;
    // White-hot where the shot meets its target, cooling to the side's colour.
    p->colorStart = Color(0.5f + 0.5f * color.r, 0.5f + 0.5f * color.g, 0.5f + 0.5f * color.b, 1);
    // Only the alpha drops to zero while the colour stays, so particles fade out without
    // darkening.
    p->colorEnd = color.WithAlpha(0);
    p->sortingOrder = kShotOrder + 1;
    return p;
}

// The picture is on a child, so it can be hidden while the root's collider, mover and hit effect
// stay as they are.
GameObject* Body(GameObject& root, std::string_view sprite, Vector2 size) {
    GameObject* body = GameObject::Create("Body", &root);
    Sprite(*body, sprite, size, kShotOrder);
    return body;
}

// An object has one tag, and the shot's root needs its own for the direct hit, so the stun circle
// gets a child with a tag of its own.
CircleCollider* StunArea(GameObject& root, std::string_view tag, float radius) {
    GameObject* area = GameObject::Create("Stun", &root);
    area->tag = std::string(tag);
    auto* collider = area->AddComponent<CircleCollider>();
    collider->radius = radius;
    return collider;
}

/// The turret frame around the centre of kind `type`, and that kind's geometry.
TemplateKit::TurretFrame Frame(int type) {
    return kTurret.Around(TurretGeometry::Of(type));
}

/// A beam based at art pixel `base` of `frame`: pivot at its base so its length grows outward, with a
/// box trigger that follows the drawn size. `notify` also hears the beam's contacts.
SpriteRenderer* Beam(GameObject& turret, const TemplateKit::TurretFrame& frame, const char* name,
                     Vector2 base, Vector2 size, GameObject* notify, bool active = true) {
    // One order below the hull, so the hull covers the base of the beam.
    SpriteRenderer* sprite = frame.Beam(turret, name, base, TurretArt::kBeam, size, kTurretOrder - 1, active);
    // The trigger is on the beam's own object, so a weapon class on the turret's root hears
    // contacts only if the root is passed here. Null leaves them to the beam alone.
    sprite->gameObject->GetComponent<BoxCollider>()->alsoNotify = notify;
    sprite->useSpritePivot = false;  // base pivot even before the art is registered
    sprite->pivot = {0.5f, 0};
    return sprite;
}

}  // namespace

// The same cyan burst of 12 that PlayerShot gives a normal shot; change the two together to keep
// them alike.
ParticleSystem* PlayerShotHitEffect(GameObject& root) {
    return HitEffect(root, kCyan, 12);
}
GameObject* ShotBody(GameObject& root, std::string_view sprite, Vector2 size) {
    return Body(root, sprite, size);
}

namespace {
// `t.radius` is the circle that hits and `size` is only the drawn picture, so changing one does
// not change the other.
void PlayerShot(GameObject& root, const ProjectileTuning& t, std::string_view sprite, Vector2 size,
                Color hit) {
    root.tag = Tags::PlayerMissile(0);  // the firing turret names its own slot
    root.AddComponent<CircleCollider>()->radius = t.radius;
    auto* move = root.AddComponent<MissileMove>();
    move->moveSpeed = t.moveSpeed;
    move->go_missile = Body(root, sprite, size);
    move->ptcl_hit = HitEffect(root, hit, 12);
}

// Unlike PlayerShot, this takes only the radius from `t` and leaves the mover's speed as the
// component has it. The hit colour is the same orange for every enemy shot.
void EnemyShot(GameObject& root, const ProjectileTuning& t, std::string_view sprite, Vector2 size) {
    root.tag = std::string(Tags::kEnemyMissile);
    root.AddComponent<CircleCollider>()->radius = t.radius;
    auto* move = root.AddComponent<EnemyMissileMove>();
    move->go_missile = Body(root, sprite, size);
    move->ptcl_hit = HitEffect(root, kEnemyOrange, 12);
}
}  // namespace

// The plainest turret and the pattern for the rest: base first, then the weapon class, then the
// index and the parts into its fields.
void PlayerTurret0(GameObject& root) {
    TurretIndex* index = TurretBase(root, TurretType::kSingle);
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kSingle);
    auto* gun = root.AddComponent<Turret0>();
    gun->turretIndex = index;
    gun->ptcl_fire = Frame(TurretType::kSingle).Muzzle(root, "Fire", g.muzzles[0], kCyan);
}

void PlayerTurretDual(GameObject& root) {
    TurretIndex* index = TurretBase(root, TurretType::kDual);
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kDual);
    const TemplateKit::TurretFrame frame = Frame(TurretType::kDual);
    auto* gun = root.AddComponent<TurretDual>();
    gun->turretIndex = index;
    // A bare point without a flash, placed at the kind's centre.
    gun->trCenterPosition = frame.Point(root, "Center", g.centre);
    // Muzzle 0 is wired to the left field and muzzle 1 to the right, so the geometry must list
    // them in that order.
    gun->ptcl_fireL = frame.Muzzle(root, "FireL", g.muzzles[0], kCyan);
    gun->ptcl_fireR = frame.Muzzle(root, "FireR", g.muzzles[1], kCyan);
}

// Beam and saw turrets: the weapon is a part of the turret that hurts what it touches.
void PlayerTurretLazor(GameObject& root) {
    // The laser's size is copied from the tuning at build time, and contacts are passed to the
    // root, where TurretLazor sits.
    TurretIndex* index = TurretBase(root, TurretType::kLazor);
    const BeamTuning& b = WeaponTuning::Get().beams;
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kLazor);
    const TemplateKit::TurretFrame frame = Frame(TurretType::kLazor);
    auto* lazor = root.AddComponent<TurretLazor>();
    lazor->turretIndex = index;
    lazor->ptcl_fire = frame.Muzzle(root, "Fire", g.muzzles[0], kCyan);
    // Hidden and harmless until its first flash activates it and opens its collider.
    lazor->srLazor = Beam(root, frame, "Beam", g.beamBases[0], {b.laserWidth, b.laserLength}, &root, false);
    // The collider has its own switch apart from the object's, so activating the beam to draw it
    // does not by itself open the trigger.
    lazor->srLazor->gameObject->GetComponent<BoxCollider>()->SetEnabled(false);
}

void PlayerTurretStayLazor(GameObject& root) {
    TurretIndex* index = TurretBase(root, TurretType::kStayLazor);
    auto* lazor = root.AddComponent<PlayerLazorStay>();
    lazor->turretIndex = index;
    // Has to be in place before start-up, which replaces the beam's length of 1 given below.
    lazor->lvTemp = WeaponTuning::Get().beams.stayLaserLevel;
    // Its size is set from lvTemp at start-up; the beam times its own hits.
    lazor->srLazor =
        Beam(root, Frame(TurretType::kStayLazor), "Beam",
             TurretGeometry::Of(TurretType::kStayLazor).beamBases[0], {PlayerLazorStay::kWidth, 1}, nullptr);
    // It shares an object with the beam's collider and so hears contacts directly, which is why
    // `notify` is null above.
    lazor->srLazor->gameObject->AddComponent<StayLazorCtrl>();
}

void PlayerTurretLazorDual(GameObject& root) {
    TurretIndex* index = TurretBase(root, TurretType::kLazorDual);
    const BeamTuning& b = WeaponTuning::Get().beams;
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kLazorDual);
    const TemplateKit::TurretFrame frame = Frame(TurretType::kLazorDual);
    auto* lazor = root.AddComponent<TurretLazorDual>();
    lazor->turretIndex = index;
    lazor->ptcl_fireL = frame.Muzzle(root, "FireL", g.muzzles[0], kCyan);
    lazor->ptcl_fireR = frame.Muzzle(root, "FireR", g.muzzles[1], kCyan);
    // Both beams stay active and invisible; only their colliders open on a flash.
    lazor->srLazorL = Beam(root, frame, "BeamL", g.beamBases[0], {b.laserWidth, b.laserLength}, &root);
    lazor->srLazorR = Beam(root, frame, "BeamR", g.beamBases[1], {b.laserWidth, b.laserLength}, &root);
    // These beams are active from the start, so a collider left enabled would touch targets before
    // the first flash.
    lazor->srLazorL->gameObject->GetComponent<BoxCollider>()->SetEnabled(false);
    lazor->srLazorR->gameObject->GetComponent<BoxCollider>()->SetEnabled(false);
}

// The hull stays still and harmless; the blade child carries the picture, the trigger, the contact
// script and the spin.
void PlayerTurretSaw(GameObject& root) {
    TurretIndex* index = TurretBase(root, TurretType::kSaw);
    const float radius = WeaponTuning::Get().beams.sawRadius;
    auto* saw = root.AddComponent<TurretSaw>();
    saw->turretIndex = index;
    GameObject* blade =
        Frame(TurretType::kSaw).Point(root, "Blade", TurretGeometry::Of(TurretType::kSaw).muzzles[0]);
    // Drawn at twice the radius so that the visible edge matches the trigger: a radius of 0.3
    // would give a picture 0.6 wide.
    saw->srSaw = Sprite(*blade, TurretArt::kSawBlade, {2 * radius, 2 * radius}, kTurretOrder + 1);
    blade->AddComponent<CircleCollider>()->radius = radius;
    blade->AddComponent<SawColCtel>();
    // Turning the blade does not change what it touches, because its collider is a circle around
    // the same centre.
    blade->AddComponent<Rotater>()->rotateSpeed = 720;  // a fast visible spin
}

// Three muzzles but two flashes: the left and right ones get particles.
void PlayerTurretTriple(GameObject& root) {
    TurretIndex* index = TurretBase(root, TurretType::kTriple);
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kTriple);
    const TemplateKit::TurretFrame frame = Frame(TurretType::kTriple);
    auto* gun = root.AddComponent<TurretTriple>();
    gun->turretIndex = index;
    gun->trCenterPosition = frame.Point(root, "Center", g.centre);
    gun->ptcl_fireL = frame.Muzzle(root, "FireL", g.muzzles[0], kCyan);
    gun->ptcl_fireR = frame.Muzzle(root, "FireR", g.muzzles[1], kCyan);
    // The middle muzzle is only a point to fire from, without a particle system, so code using it
    // must not expect one.
    gun->trCenterFire = frame.Point(root, "FireC", g.muzzles[2]);
}

void PlayerTurretEMP(GameObject& root) {
    TurretIndex* index = TurretBase(root, TurretType::kEMP);
    auto* gun = root.AddComponent<TurretEMP>();
    gun->turretIndex = index;
    // The flash has the same icy colour as the hit effect in PlayerMissileEMP, so shot and gun
    // match.
    gun->ptcl_fire =
        Frame(TurretType::kEMP)
            .Muzzle(root, "Fire", TurretGeometry::Of(TurretType::kEMP).muzzles[0], Palette::kEmpIce);
}

void PlayerTurretMissile(GameObject& root) {
    TurretIndex* index = TurretBase(root, TurretType::kMissile);
    const TurretGeometry& g = TurretGeometry::Of(TurretType::kMissile);
    const TemplateKit::TurretFrame frame = Frame(TurretType::kMissile);
    auto* launcher = root.AddComponent<TurretMissile>();
    launcher->turretIndex = index;
    launcher->ptcl_fire = frame.Muzzle(root, "Fire", g.muzzles[0], Color::White());
    // Created hidden and handed to the launcher, which holds it as go_missileImg to show or hide.
    GameObject* image = GameObject::Create("MissileImg", &root, false);
    // The waiting missile sits at the launcher's tip, where the real one leaves: clear of the hull.
    image->transform.localPosition = frame.At(g.loadedMissile);
    // Same sprite and size as the body in PlayerMissileMissile, so the waiting missile and the one
    // that flies off look alike. Change both together.
    Sprite(*image, TurretArt::kShotMissile, {0.18f, 0.42f}, kTurretOrder + 1);
    launcher->go_missileImg = image;
}

void PlayerTurretBIG(GameObject& root) {
    TurretIndex* index = TurretBase(root, TurretType::kBig);
    auto* gun = root.AddComponent<TurretBIG>();
    gun->turretIndex = index;
    gun->ptcl_fire =
        Frame(TurretType::kBig).Muzzle(root, "Fire", TurretGeometry::Of(TurretType::kBig).muzzles[0], kCyan);
}

// The position in the list is the turret type, so entry 3 must be the steady laser. A surplus
// entry fails to compile, but a missing one would shift the later types and leave an empty
// template at the end.
std::array<Template, TurretType::kCount> PlayerTurrets() {
    return {&PlayerTurret0,         &PlayerTurretDual, &PlayerTurretLazor,  &PlayerTurretStayLazor,
            &PlayerTurretLazorDual, &PlayerTurretSaw,  &PlayerTurretTriple, &PlayerTurretEMP,
            &PlayerTurretMissile,   &PlayerTurretBIG};
}

void PlayerMissileNormal(GameObject& root) {
    PlayerShot(root, WeaponTuning::Get().playerNormal, TurretArt::kShotNormal, {0.3f, 0.3f}, kCyan);
}
void PlayerMissileBig(GameObject& root) {
    PlayerShot(root, WeaponTuning::Get().playerBig, TurretArt::kShotBig, {0.7f, 0.7f}, kCyan);
}
// Two circles of different reach: the root's `radius` for the direct hit, and the child's
// `stunRadius` under the EMP tag for the stun.
void PlayerMissileEMP(GameObject& root) {
    const ProjectileTuning& t = WeaponTuning::Get().playerEMP;
    PlayerShot(root, t, TurretArt::kShotEMP, {0.45f, 0.45f}, Palette::kEmpIce);
    StunArea(root, Tags::kEMP, t.stunRadius);
}
void PlayerMissileMissile(GameObject& root) {
    PlayerShot(root, WeaponTuning::Get().playerMissile, TurretArt::kShotMissile, {0.18f, 0.42f},
               Color::White());
}
void EnemyMissileNormal(GameObject& root) {
    EnemyShot(root, WeaponTuning::Get().enemyNormal, EnemyArt::kShotNormal, {0.3f, 0.3f});
}
void EnemyMissileBig(GameObject& root) {
    EnemyShot(root, WeaponTuning::Get().enemyBig, EnemyArt::kShotBig, {0.7f, 0.7f});
}
void EnemyMissileEMP(GameObject& root) {
    const ProjectileTuning& t = WeaponTuning::Get().enemyEMP;
    EnemyShot(root, t, EnemyArt::kShotEMP, {0.45f, 0.45f});
    // The stun: the shot stuns the player's ship it touches, its "EnemyEMP" area stuns enemy ships.
    auto* stun = root.AddComponent<EnemyEMPMissile>();
    // This is the circle EnemyShot added to the root, so EnemyShot has to run first or there would
    // be nothing to find.
    stun->circleCol2d = root.GetComponent<CircleCollider>();
    // The wider circle sits on the "Stun" child with its own tag; the script gets both so that it
    // can handle them separately.
    stun->empCircleCol2d = StunArea(root, Tags::kEnemyEMP, t.stunRadius);
}
void EnemyMissileMissile(GameObject& root) {
    EnemyShot(root, WeaponTuning::Get().enemyMissile, EnemyArt::kShotMissile, {0.18f, 0.42f});
}

void EnemyDestroyExplosion(GameObject& root) {
    root.name = "EnemyExplosion";
    // Tinted with the dying ship's own colour when it is taken from the pool.
    ExplosionTemplate::Build(root, 1, kEnemyOrange, true);
}

// Takes its radius, speed and art from the big shot, so tuning playerBig changes this one as well.
// It differs in its mover, a fuller burst of 16 and a tail, and FillPools makes no pool for it.
void PlayerBulletMissile(GameObject& root) {
    const ProjectileTuning& t = WeaponTuning::Get().playerBig;
    root.tag = Tags::PlayerMissile(0);
    root.AddComponent<CircleCollider>()->radius = t.radius;
    auto* move = root.AddComponent<BulletMissileMove>();
    move->moveSpeed = t.moveSpeed;
    move->go_missile = Body(root, TurretArt::kShotBig, {0.7f, 0.7f});
    move->ptcl_hit = HitEffect(root, kCyan, 16);
    GameObject* tail = GameObject::Create("Tail", &root);
    auto* trail = tail->AddComponent<ParticleSystem>();
    trail->sprite = SpriteLibrary::Find("soft_circle");
    // The tail stays off until it is played through ptcl_tail.
    trail->playOnEnable = false;
    trail->loop = true;
    // No burst, only a steady stream: 30 a second is one particle about every 0.033 seconds for as
    // long as the loop plays.
    trail->burstCount = 0;
    trail->emissionRate = 30;
    trail->colorStart = kCyan;
    trail->colorEnd = kCyan.WithAlpha(0);
    move->ptcl_tail = trail;
}

// Each assignment replaces the pool that was in the field, so call this while no shot from an
// earlier pool is still in use. All the pools share `holder`.
void FillPools(PoolManager& pools, GameObject* holder) {
    const WeaponTuning& t = WeaponTuning::Get();
    // Tuning sizes are ints and the pool takes an unsigned count. They must be zero or more, since
    // -1 would turn into an enormous number.
    auto size = [](int n) { return static_cast<std::size_t>(n); };
    pools.pool_playerMissileNormal = ObjectPool(&PlayerMissileNormal, size(t.playerNormal.poolSize), holder);
    pools.pool_playerMissilBig = ObjectPool(&PlayerMissileBig, size(t.playerBig.poolSize), holder);
    pools.pool_playerMissilEMP = ObjectPool(&PlayerMissileEMP, size(t.playerEMP.poolSize), holder);
    pools.pool_playerMissieMissile =
        ObjectPool(&PlayerMissileMissile, size(t.playerMissile.poolSize), holder);
    pools.pool_EnemyMissieNormal = ObjectPool(&EnemyMissileNormal, size(t.enemyNormal.poolSize), holder);
    pools.pool_EnemyMissilBig = ObjectPool(&EnemyMissileBig, size(t.enemyBig.poolSize), holder);
    pools.pool_EnemyMissilEMP = ObjectPool(&EnemyMissileEMP, size(t.enemyEMP.poolSize), holder);
    pools.pool_EnemyMissieMissile = ObjectPool(&EnemyMissileMissile, size(t.enemyMissile.poolSize), holder);
    // Explosions have no projectile tuning, so their pool size is a field of its own.
    pools.pool_EnemyDestroy = ObjectPool(&EnemyDestroyExplosion, size(t.enemyDestroyPoolSize), holder);
}
}  // namespace WeaponTemplates
