#include "game/scenes/player_ship_template.h"

#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/battle_art.h"
#include "game/art/turret_art.h"
#include "game/battle/hit_flash.h"
#include "game/battle/player_move_manager.h"
#include "game/battle/reach_cues.h"
#include "game/config/weapon_tuning.h"
#include "game/ui/palette.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/player/assist_ctrl.h"
#include "game/weapons/rotater.h"

namespace PlayerShipTemplate {
float SpotHeading(int slot) {
    if (slot == 6) return 90;   // fore
    if (slot == 7) return 270;  // aft
    // The ring runs clockwise from the upper left, so turning the ship by 60 degrees per ring slot
    // brings any spot to the same place; fore and aft sit in the gaps between ring spots.
    const float heading = 120 - 60.0f * slot;
    return heading < 0 ? heading + 360 : heading;
}

Vector2 SpotPosition(int slot) {
    const float heading = SpotHeading(slot);
    const float r = slot >= 6 ? kAxisSpot : kSpotRadius;
    return Mathf::Rotate({r, 0}, heading);
}

void Build(GameObject& root) {
    root.name = "Player";
    root.tag = "Player";
    auto* collider = root.AddComponent<CircleCollider>();
    collider->radius = kHitRadius;

    GameObject* body = GameObject::Create("Body", &root);
    auto* hull = body->AddComponent<SpriteRenderer>();
    hull->SetSprite(BattleArt::kPlayerHull);
    hull->size = {1.3f, 1.3f};
    hull->sortingOrder = 5;
    // A hit whitens the hull for a moment.
    auto* hitFlash = body->AddComponent<HitFlash>();
    GameObject* white = GameObject::Create("HullFlash", body);
    auto* whiteSprite = white->AddComponent<SpriteRenderer>();
    whiteSprite->SetSprite(BattleArt::kPlayerHullFlash);
    whiteSprite->size = hull->size;
    whiteSprite->color = Color::White().WithAlpha(0.85f);
    whiteSprite->sortingOrder = hull->sortingOrder;
    whiteSprite->SetEnabled(false);
    hitFlash->spr_flash = whiteSprite;

    GameObject* ring = GameObject::Create("ReachRing", &root);
    auto* reachCues = root.AddComponent<ReachCues>();
    for (int quarter = 0; quarter < 4; ++quarter) {
        GameObject* arc = GameObject::Create("Arc" + std::to_string(quarter), ring);
        // Mirrored rather than turned: each quarter keeps its edges along the axes either way.
        arc->transform.localScale = {quarter == 1 || quarter == 2 ? -1.0f : 1.0f, quarter >= 2 ? -1.0f : 1.0f,
                                     1};
        auto* arcSprite = arc->AddComponent<SpriteRenderer>();
        arcSprite->SetSprite(BattleArt::kReachRing);
        arcSprite->useSpritePivot = false;
        arcSprite->pivot = {0, 0};                                   // the ring's centre
        arcSprite->size = Vector2{kReach, kReach} * (256.0f / 253);  // the band on the reach
        arcSprite->color = Palette::kPlayerCyan.WithAlpha(0.22f);
        arcSprite->sortingOrder = 1;
        reachCues->spr_ring.emplace_back(arcSprite);
    }

    for (int i = 0; i < 8; ++i) {
        GameObject* spot = GameObject::Create("Spot" + std::to_string(i), body);
        spot->transform.localPosition = SpotPosition(i);
        spot->transform.SetLocalRotation(SpotHeading(i) - 90);  // a turret's "up" points outward
    }

    GameObject* barRoot = GameObject::Create("HPBarRoot", &root);
    barRoot->transform.localPosition = {-0.6f, 0.95f, 0};
    GameObject* back = GameObject::Create("HPBarBack", barRoot);
    auto* backSprite = back->AddComponent<SpriteRenderer>();
    backSprite->SetSprite(BattleArt::kPlayerBar);
    backSprite->useSpritePivot = false;
    backSprite->pivot = {0, 0.5f};
    backSprite->size = {1.2f, 0.14f};
    backSprite->color = Color(0, 0, 0, 0.5f);
    backSprite->sortingOrder = 20;
    GameObject* bar = GameObject::Create("HPBar", barRoot);
    auto* barSprite = bar->AddComponent<SpriteRenderer>();
    barSprite->SetSprite(BattleArt::kPlayerBar);
    barSprite->useSpritePivot = false;
    barSprite->pivot = {0, 0.5f};  // grows from the left: scale x is the fraction left
    barSprite->size = {1.2f, 0.14f};
    barSprite->sortingOrder = 21;
    GameObject* end = GameObject::Create("HPBarEnd", bar);
    end->transform.localPosition = {1.2f, 0, 0};
    GameObject* flash = GameObject::Create("HPBarDMG", barRoot);
    auto* flashSprite = flash->AddComponent<SpriteRenderer>();
    flashSprite->SetSprite(BattleArt::kPlayerBar);
    flashSprite->useSpritePivot = false;
    flashSprite->pivot = {0, 0.5f};  // placed at the bar's new end, stretches right over the lost part
    flashSprite->size = {1.2f, 0.14f};
    flashSprite->sortingOrder = 22;

    GameObject* empObject = GameObject::Create("EMP", &root);
    auto* emp = empObject->AddComponent<ParticleSystem>();
    emp->loop = true;
    emp->playOnEnable = false;
    emp->emissionRate = 30;
    emp->burstCount = 0;
    emp->colorStart = Color::Hex(0x8AB4FF);
    emp->colorEnd = Color::Hex(0x8AB4FF, 0);

    // The assist weapon: a faint blade spinning under the hull that cuts the enemy ships it touches.
    GameObject* assist = GameObject::Create("Assist", &root);
    assist->tag = std::string(Tags::kPlayerAssist);
    const float assistRadius = WeaponTuning::Get().beams.assistRadius;
    auto* assistSprite = assist->AddComponent<SpriteRenderer>();
    assistSprite->SetSprite(TurretArt::kSawBlade);
    assistSprite->size = {2 * assistRadius, 2 * assistRadius};
    assistSprite->color = Palette::kPlayerCyan.WithAlpha(0.35f);
    assistSprite->sortingOrder = 4;
    assist->AddComponent<CircleCollider>()->radius = assistRadius;
    assist->AddComponent<AssistCtrl>();
    assist->AddComponent<Rotater>()->rotateSpeed = -240;

    auto* ship = root.AddComponent<PlayerMoveManager>();
    ship->myCirCol2D = collider;
    ship->go_body = body;
    ship->spr_HPbar = barSprite;
    ship->spr_HPbarDMG = flashSprite;
    ship->go_hpBarEndPos = end;
    ship->ptcl_EMP = emp;
    ship->hitFlash = hitFlash;
}
}  // namespace PlayerShipTemplate
