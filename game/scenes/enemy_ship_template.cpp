/*
 * Assembles enemy ships from components and child objects and fills the enemy manager's roster
 * with them. Build is the whole recipe: it creates each part and hands pointers to it to the
 * components that drive it, such as the status, hit flash and turret spawner. It prepares empty
 * turret slots but mounts no turrets. ForIndex and Flag wrap a recipe in a function to be run on a
 * new object, and BuildRoster stores the turret and flag templates and creates one inactive ship
 * per start position.
 */
#include "game/scenes/enemy_ship_template.h"

#include <algorithm>

#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/art/battle_art.h"
#include "game/art/cue_art.h"
#include "game/art/enemy_art.h"
#include "game/art/turret_art.h"
#include "game/battle/enemy_identity.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_move_auto.h"
#include "game/battle/enemy_status.h"
#include "game/battle/enemy_turret_spawner.h"
#include "game/battle/hit_flash.h"
#include "game/battle/reach_cues.h"
#include "game/config/weapon_tuning.h"
#include "game/scenes/enemy_turret_templates.h"
#include "game/scenes/template_kit.h"
#include "game/ui/palette.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/enemy/enemy_assist_ctril.h"
#include "game/weapons/rotater.h"
#include "game/weapons/weapon_kind.h"

namespace EnemyShipTemplate {
namespace {
using TemplateKit::Sprite;

constexpr float kHullSize = 1.6f;
constexpr float kBarWidth = 1.2f;
constexpr float kBarHeight = 0.14f;
constexpr float kBarY = 1.05f;
// The other draw orders are offsets from these two. From back to front: assist blade 2, hull 3,
// hull flash 4, kind mark 5, reach bracket 17, hit sparks and blocked ring 18, EMP effect 19,
// health bar 20, damage flash 21.
constexpr int kHullOrder = 3;
constexpr int kBarOrder = 20;
}  // namespace

// The root should be a fresh object: everything is added without looking for parts that are
// already there, so a second call would double them.
void Build(GameObject& root, int slots) {
    // The clamp keeps `look` below from going negative and limits the slot loop. The tuning must
    // still supply at least this many slot positions, as they are read without a size check.
    slots = std::clamp(slots, kMinSlots, kMaxSlots);
    const WeaponTuning& tuning = WeaponTuning::Get();
    root.tag = std::string(Tags::kEnemy);
    auto* hitCircle = root.AddComponent<CircleCollider>();
    hitCircle->radius = tuning.enemyShipRadius;
    auto* status = root.AddComponent<EnemyStatus>();
    auto* move = root.AddComponent<EnemyMoveAuto>();
    auto* spawner = root.AddComponent<EnemyTurretSpawner>();
    // Status and movement point at each other, so both components have to exist before either link
    // is set.
    status->myCircleColr2d = hitCircle;
    status->enemyMoveAuto = move;
    move->enemystatus = status;

    // Looks are numbered from 0 for the ship with the fewest slots, so the slot count alone picks
    // the hull's sprite, flash and colour.
    const int look = slots - kMinSlots;
    GameObject* hull = GameObject::Create("Hull", &root);
    Sprite(*hull, EnemyArt::HullName(look), {kHullSize, kHullSize}, kHullOrder);
    status->color_explosion = EnemyArt::HullColor(look);
    // A hit whitens the hull for a moment and sparks where it landed.
    auto* hitFlash = hull->AddComponent<HitFlash>();
    GameObject* white = GameObject::Create("HullFlash", hull);
    // The flash is a child of the hull with the same size and one order higher, so it covers the
    // hull exactly wherever the hull moves.
    hitFlash->spr_flash = Sprite(*white, EnemyArt::HullFlashName(look), {kHullSize, kHullSize},
                                 kHullOrder + 1, Color::White().WithAlpha(0.85f));
    hitFlash->spr_flash->SetEnabled(false);
    GameObject* sparkObject = GameObject::Create("HitSpark", &root);
    auto* spark = sparkObject->AddComponent<ParticleSystem>();
    spark->sprite = SpriteLibrary::Find("soft_circle");
    spark->playOnEnable = false;
    spark->burstCount = 10;
    spark->maxParticles = 24;
    spark->lifetimeMin = 0.12f;
    spark->lifetimeMax = 0.3f;
    spark->speedMin = 2;
    spark->speedMax = 5;
    spark->spreadDegrees = 120;
    spark->sizeStart = 0.2f;
    spark->colorStart = Color::Hex(0xFFF2C0);
    // Sparks fade out towards the colour of this ship's own hull.
    spark->colorEnd = EnemyArt::HullColor(look).WithAlpha(0);
    spark->sortingOrder = kBarOrder - 2;
    hitFlash->ptcl_spark = spark;
    // A hit out of the player's reach takes nothing: a dull grey ring and sparks, never the flash.
    GameObject* blocked = GameObject::Create("NoDamage", &root);
    hitFlash->spr_blocked =
        Sprite(*blocked, BattleArt::kShockwave, {0.45f, 0.45f}, kBarOrder - 2, Color::Hex(0xB8C2D6, 0.95f));
    // Only the ring's renderer is switched off. The object stays active because it also carries
    // the blocked sparks.
    hitFlash->spr_blocked->SetEnabled(false);
    auto* blockedSparks = blocked->AddComponent<ParticleSystem>();
    blockedSparks->sprite = SpriteLibrary::Find("soft_circle");
    blockedSparks->playOnEnable = false;
    blockedSparks->burstCount = 5;
    blockedSparks->maxParticles = 10;
    blockedSparks->lifetimeMin = 0.1f;
    blockedSparks->lifetimeMax = 0.2f;
    blockedSparks->speedMin = 1;
    blockedSparks->speedMax = 2.5f;
    blockedSparks->spreadDegrees = 160;
    blockedSparks->sizeStart = 0.12f;
    blockedSparks->colorStart = Color::Hex(0x8E99AE);
    blockedSparks->colorEnd = Color::Hex(0x8E99AE, 0);
    blockedSparks->sortingOrder = kBarOrder - 2;
    hitFlash->ptcl_blocked = blockedSparks;
    status->hitFlash = hitFlash;

    // The bracket it shows while inside the player's reach: four mirrored corners around the hull.
    GameObject* bracket = GameObject::Create("ReachBracket", &root, false);
    for (int corner = 0; corner < 4; ++corner) {
        GameObject* piece = GameObject::Create("Corner" + std::to_string(corner), bracket);
        // The signs mirror one corner picture into four. Corner 0 is unflipped at (-0.95, -0.8),
        // corner 1 is flipped in x at (0.95, -0.8), corner 2 in both at (0.95, 0.8) and corner 3
        // in y at (-0.95, 0.8).
        const float sx = corner == 1 || corner == 2 ? -1.0f : 1.0f, sy = corner >= 2 ? -1.0f : 1.0f;
        piece->transform.localPosition = {-sx * 0.95f, -sy * 0.8f, 0};
        piece->transform.localScale = {sx, sy, 1};
        Sprite(*piece, CueArt::kBracket, {0.42f, 0.42f}, kBarOrder - 3, Color::White().WithAlpha(0.9f));
    }
    root.AddComponent<ReachMark>()->go_bracket = bracket;
    // A diamond in the hue of its dearest turret's kind, on the hull's core.
    GameObject* kindMark = GameObject::Create("KindMark", &root);
    auto* identity = root.AddComponent<EnemyIdentity>();
    identity->spawner = spawner;
    identity->spr_kindMark = Sprite(*kindMark, CueArt::kKindMark, {0.5f, 0.5f}, kHullOrder + 2);
    // The mark starts hidden because the ship has no turrets yet, and so no kind to show.
    identity->spr_kindMark->SetEnabled(false);

    for (int s = 0; s < slots; ++s) {
        GameObject* slot = GameObject::Create("Slot" + std::to_string(s), &root);
        // The rotation below is the position's angle less 90 degrees: a slot at (0, 1) stays at 0
        // and one at (1, 0) turns by -90. A slot at the exact centre has no outward direction and
        // is left unrotated.
        Vector2 at = tuning.enemySlotPositions[static_cast<std::size_t>(s)];
        slot->transform.localPosition = at;
        // Slots face outward from the hull's centre, as the turrets fire away from it.
        if (at.x != 0 || at.y != 0) slot->transform.SetLocalRotation(Mathf::Angle(at) - 90);
        // Slots are added in order, so an index in tr_slot is the slot's number and matches its
        // tuning position.
        spawner->tr_slot.emplace_back(slot);
    }

    GameObject* bar = GameObject::Create("HPBar", &root);
    // Half the width to the left puts the bar's left end at -0.6, so it shrinks towards that end
    // while a full bar is centred over the ship.
    bar->transform.localPosition = {-kBarWidth / 2, kBarY, 0};
    status->spr_HPBar = Sprite(*bar, EnemyArt::kBar, {kBarWidth, kBarHeight}, kBarOrder);
    // The end marker rides the bar's right end as the bar shrinks; the damage flash starts there and
    // stretches right over the piece just lost.
    GameObject* end = GameObject::Create("HPBarEnd", bar);
    // Being a child of the bar, the marker follows its scale: at an x scale of 0.5 the offset 1.2
    // becomes 0.6, the middle of the full bar.
    end->transform.localPosition = {kBarWidth, 0, 0};
    status->go_endPos = end;
    // This hangs on the root and not on the bar, so the shrinking bar does not squash it.
    GameObject* flash = GameObject::Create("HPDMG", &root, false);
    status->spr_HPDMG = Sprite(*flash, EnemyArt::kBar, {kBarWidth, kBarHeight}, kBarOrder + 1);

    GameObject* flagPos = GameObject::Create("FlagPos", &root);
    // This comes to (-0.82, 1.3), just left of the bar's left end and level with the name.
    flagPos->transform.localPosition = {-kBarWidth / 2 - 0.22f, kBarY + 0.25f, 0};
    status->tr_flagPos = flagPos;
    GameObject* name = GameObject::Create("UserName", &root);
    name->transform.localPosition = {0.1f, kBarY + 0.25f, 0};
    auto* label = name->AddComponent<Label>();
    label->fontSize = 0.3f;  // world units: the name sits just above the ship's bar
    label->color = Color::White();
    status->text_userName = label;

    GameObject* emp = GameObject::Create("EMPEffect", &root);
    auto* effect = emp->AddComponent<ParticleSystem>();
    effect->sprite = SpriteLibrary::Find("soft_circle");
    effect->playOnEnable = false;
    effect->burstCount = 24;
    effect->speedMin = 0.3f;
    effect->speedMax = 1.2f;
    effect->colorStart = Palette::kEmpIce;
    effect->colorEnd = Palette::kEmpIce.WithAlpha(0);
    effect->sortingOrder = kBarOrder - 1;
    status->ptclEMP = effect;

    // The assist weapon: an orange blade spinning under the hull that hurts only the player's ship.
    GameObject* assist = GameObject::Create("Assist", &root);
    // The blade has its own tag and collider, apart from the root's, so touching it counts as an
    // enemy missile and not as the ship.
    assist->tag = std::string(Tags::kEnemyMissile);
    const float assistRadius = tuning.beams.assistRadius;
    // The sprite is as wide as the collider's diameter, so the blade reaches exactly as far as it
    // looks.
    Sprite(*assist, TurretArt::kSawBlade, {2 * assistRadius, 2 * assistRadius}, kHullOrder - 1,
           Palette::kEnemyOrange.WithAlpha(0.35f));
    assist->AddComponent<CircleCollider>()->radius = assistRadius;
    assist->AddComponent<EnemyAssistCtril>();
    assist->AddComponent<WeaponKind>()->type = WeaponKind::kAssist;
    assist->AddComponent<Rotater>()->rotateSpeed = 240;
}

Template ForIndex(int i) {
    // Slot counts cycle through three sizes from the minimum up. The extra + 3 keeps the remainder
    // from going negative: 4 gives 1, and -1 gives 2.
    int slots = kMinSlots + ((i % 3) + 3) % 3;
    // The values are captured by copy because the template runs after this function has returned.
    return [slots, i](GameObject& root) {
        root.name = "Enemy" + std::to_string(i);
        Build(root, slots);
    };
}

Template Flag(int flagIndex) {
    return [flagIndex](GameObject& root) {
        root.name = "Flag" + std::to_string(flagIndex);
        Sprite(root, EnemyArt::FlagName(flagIndex), {0.36f, 0.24f}, kBarOrder);
    };
}

int BuildRoster(EnemyManager& roster, GameObject* parent) {
    const std::vector<Vector2>& starts = WeaponTuning::Get().enemyStartPositions;
    roster.go_enemy.clear();
    roster.go_flag.clear();
    // The loadouts copy their turrets from these, indexed by turret type.
    roster.go_turret.clear();
    // The list must come in turret type order, since the position in go_turret serves as the type.
    for (const Template& t : EnemyTurretTemplates::All()) roster.go_turret.push_back(t);
    for (int f = 0; f < EnemyArt::kFlagCount; ++f) roster.go_flag.push_back(Flag(f));
    for (std::size_t i = 0; i < starts.size(); ++i) {
        Vector2 at = starts[i];
        // Hidden until the countdown ends, so the roster's draws reach their setup.
        GameObject* ship = Instantiate(ForIndex(static_cast<int>(i)), parent, [at](GameObject& o) {
            o.transform.localPosition = at;
            o.SetActive(false);
        });
        // Ships are added in the order of the start positions, so roster index i, the name "Enemy"
        // plus i and start position i all belong together.
        roster.go_enemy.emplace_back(ship);
    }
    return static_cast<int>(starts.size());
}
}  // namespace EnemyShipTemplate
