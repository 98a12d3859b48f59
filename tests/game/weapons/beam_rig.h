#pragma once
// Shared pieces of the beam, saw and assist tests: a touching collider that logs when weapons reach
// it, and hand-built enemy beam and blade turrets (the enemy templates carry their own art).
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/turret_art.h"
#include "game/weapons/enemy/enemy_dmg_setting.h"
#include "tests/game/weapons/battle_rig.h"

/// Logs the scaled time of every enter from a collider whose object carries `weaponTag`.
class HitLog : public Component {
  public:
    std::string weaponTag;
    std::vector<double> times;
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject->tag == weaponTag) times.push_back(Time::time);
    }
};

class BeamRig : public BattleRig {
  protected:
    /// An object tagged `tag` with a circle of `radius` at `at`, logging enters from `weaponTag`.
    static HitLog* Target(const char* tag, Vector2 at, std::string weaponTag, float radius = 0.3f) {
        GameObject* o = GameObject::Create(tag);
        o->tag = tag;
        o->transform.SetPosition(at);
        o->AddComponent<CircleCollider>()->radius = radius;
        auto* log = o->AddComponent<HitLog>();
        log->weaponTag = std::move(weaponTag);
        return log;
    }

  public:
    /// A beam object under `parent` at `x`, base at y = 0, pointing up, `length` long.
    static SpriteRenderer* Beam(GameObject& parent, float x, Vector2 size, bool colliderOn) {
        GameObject* o = GameObject::Create("Beam", &parent);
        o->transform.localPosition = {x, 0, 0};
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->SetSprite(TurretArt::kBeam);
        sprite->size = size;
        sprite->useSpritePivot = false;
        sprite->pivot = {0.5f, 0};
        auto* box = o->AddComponent<BoxCollider>();
        box->followSprite = sprite;
        box->SetEnabled(colliderOn);
        return sprite;
    }

  protected:
    /// The player's ship can take hits (its holder stays inactive) and a "Player" circle stands in
    /// for its hull at `at`.
    HitLog* ArmPlayer(Vector2 at, std::string weaponTag = "EnemyMissile") {
        player->isPlayerLive = true;
        player->f_myHP = 10000;
        BattleData::Fallback().f_playerHP = 10000;
        return Target("Player", at, std::move(weaponTag), 0.5f);
    }
};

/// Gaps between successive times.
inline std::vector<double> Gaps(const std::vector<double>& t) {
    std::vector<double> g;
    for (std::size_t i = 1; i < t.size(); ++i) g.push_back(t[i] - t[i - 1]);
    return g;
}
