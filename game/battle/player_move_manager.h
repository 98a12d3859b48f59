#pragma once
// The player's ship: hit points and their bar, the damage flash, death, the 3 s EMP stun, and the clamp
// that keeps it 0.5 inside the arena at every fixed step. The hangar shows the same ship without setup.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

class HitFlash;

class PlayerMoveManager : public Component {
  public:
    static inline PlayerMoveManager* Instance = nullptr;
    /// Set by the hangar while its screen exists; the ship then does no battle setup.
    static inline bool (*HangarScreenExists)() = nullptr;

    Ref<CircleCollider> myCirCol2D;
    bool isPlayerLive = false;
    bool isEMPHitted = false;
    Ref<GameObject> go_body;
    float f_myHP = 100;
    Ref<SpriteRenderer> spr_HPbar;
    Ref<SpriteRenderer> spr_HPbarDMG;
    Ref<GameObject> go_hpBarEndPos;
    Ref<ParticleSystem> ptcl_EMP;
    /// Looks only: the hull's white flash on a hit, and the explosion shown where the ship dies.
    Ref<HitFlash> hitFlash;
    Ref<GameObject> go_deathFx;

    static constexpr float kEMPStunSeconds = 3;
    static constexpr float kWallMargin = 0.5f;

    void HitEnemy(float dmg);
    void EMPHitted();
    void EMPEnd();
    void HPCheck(float f_hpPercent);
    void PhycisON();
    void PhycisOFF();
    void Setting();

    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;
};
