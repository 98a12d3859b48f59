/*
 * Marks the lines of fire with a fixed pool of sprites. Awake creates them switched off;
 * LateUpdate then gathers the paths of the active turrets under the ship's spots and lays one
 * sprite along each. A path is worked out from the gun component on the turret's root, which
 * supplies the muzzle and the step its shot takes. shown_ carries the number of lit sprites over
 * to the next frame, so only leftovers need switching off.
 */
#include "game/battle/fire_guides.h"

#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/cue_art.h"
#include "game/weapons/barrel_geometry.h"
#include "game/weapons/player/turret_0.h"
#include "game/weapons/player/turret_big.h"
#include "game/weapons/player/turret_dual.h"
#include "game/weapons/player/turret_emp.h"
#include "game/weapons/player/turret_triple.h"

namespace {
constexpr int kGuideOrder = 0;  // under the ships, over the grid

// The result has length 1 whatever the shot's speed: a step of {0, 3} at heading 0 gives {0, 1}.
Vector2 Flight(float heading, Vector2 step) {
    // A shot turns to `heading` and steps by `step` in its own frame.
    const Vector2 d = Mathf::Rotate(step, heading);
    const float length = d.Length();
    // A step of almost no length has no direction and would divide by zero, so it counts as
    // straight up, whatever the heading.
    return length > 1e-5f ? d / length : Vector2{0, 1};
}

/// A gun that fires one shot outward from the ship's centre through its muzzle.
template <class Gun>
bool SingleBarrel(const GameObject& turret, std::vector<FireGuides::Path>& out) {
    const Gun* gun = turret.GetComponent<Gun>();
    // False means only that the turret has no such gun, so the caller tries the next kind. A gun
    // without a muzzle still answers true and adds no path.
    if (!gun) return false;
    if (const ParticleSystem* muzzle = gun->ptcl_fire.get()) {
        const Vector3 at = muzzle->transform().position();
        // Taking off 90 makes a step along +y fly along the measured angle: at 90 degrees the
        // heading is 0 and the step keeps pointing up.
        const float heading = GunGetDegree(gun->ShipCentre(), at) - 90;
        out.push_back({at, Flight(heading, gun->moveDir)});
    }
    return true;
}

void Barrel(const GameObject* centre, const Transform& muzzle, std::vector<FireGuides::Path>& out) {
    // Heading and step are both measured from the centre object, so without one the barrel gets no
    // path.
    if (!centre) return;
    float heading = 0;
    Vector2 step;
    AimBarrel(centre->transform, muzzle, heading, step);
    out.push_back({muzzle.position(), Flight(heading, step)});
}
}  // namespace

std::vector<FireGuides::Path> FireGuides::PathsOf(const GameObject& turret) {
    std::vector<Path> out;
    AddPathsOf(turret, out);
    return out;
}

void FireGuides::AddPathsOf(const GameObject& turret, std::vector<Path>& out) {
    // The || chain stops at the first gun found, so a turret is read as one kind only.
    if (SingleBarrel<Turret0>(turret, out) || SingleBarrel<TurretBIG>(turret, out) ||
        SingleBarrel<TurretEMP>(turret, out))
        return;
    if (const TurretTriple* triple = turret.GetComponent<TurretTriple>()) {
        const GameObject* centre = triple->trCenterPosition.get();
        if (const ParticleSystem* l = triple->ptcl_fireL.get()) Barrel(centre, l->transform(), out);
        if (const ParticleSystem* r = triple->ptcl_fireR.get()) Barrel(centre, r->transform(), out);
        if (const GameObject* c = triple->trCenterFire.get()) Barrel(centre, c->transform, out);
        return;
    }
    if (const TurretDual* twin = turret.GetComponent<TurretDual>()) {
        const GameObject* centre = twin->trCenterPosition.get();
        if (const ParticleSystem* l = twin->ptcl_fireL.get()) Barrel(centre, l->transform(), out);
        if (const ParticleSystem* r = twin->ptcl_fireR.get()) Barrel(centre, r->transform(), out);
    }
}

void FireGuides::Awake() {
    for (int i = 0; i < kMaxGuides; ++i) {
        GameObject* o = GameObject::Create("FireGuide" + std::to_string(i), gameObject);
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->SetSprite(CueArt::kFireGuide);
        sprite->useSpritePivot = false;
        sprite->pivot = {0, 0.5f};  // from the muzzle outward
        sprite->size = {length, kWidth};
        sprite->color = color;
        sprite->sortingOrder = kGuideOrder;
        sprite->SetEnabled(false);
        guides_.emplace_back(sprite);
    }
}

void FireGuides::LateUpdate() {
    paths_.clear();
    // Turrets are looked up afresh each frame, so one that is mounted, removed or switched off
    // needs no notice to this component.
    for (const Ref<GameObject>& spot : tr_spots)
        if (const GameObject* s = spot.get())
            for (const GameObject* turret : s->children())
                if (turret->activeInHierarchy()) AddPathsOf(*turret, paths_);
    int used = 0;
    for (const Path& path : paths_) {
        if (used >= static_cast<int>(guides_.size())) break;
        SpriteRenderer* guide = guides_[static_cast<std::size_t>(used)].get();
        if (!guide) continue;
        ++used;
        guide->transform().SetPosition(path.from);
        guide->transform().SetRotation(Mathf::Angle(path.direction));
        // Written again each frame so that a change to the public length or color shows on guides
        // already lit.
        guide->size = {length, kWidth};
        guide->color = color;
        guide->SetEnabled(true);
    }
    // With five guides lit last frame and three now, entries 3 and 4 go dark here.
    for (int i = used; i < shown_; ++i)
        if (SpriteRenderer* guide = guides_[static_cast<std::size_t>(i)].get()) guide->SetEnabled(false);
    shown_ = used;
}
