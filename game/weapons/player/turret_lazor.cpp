#include "game/weapons/player/turret_lazor.h"

#include <string>

#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/turret_index.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/turret_type.h"
#include "game/weapons/weapon_data.h"
#include "game/weapons/weapon_sounds.h"

namespace BeamParts {
void Tag(SpriteRenderer* sprite, std::string_view tag) {
    if (sprite) sprite->gameObject->tag = std::string(tag);
}

void Hide(SpriteRenderer* sprite) {
    if (sprite) sprite->color = Color::White().WithAlpha(0);
}

void Flash(SpriteRenderer* sprite) {
    if (!sprite) return;
    sprite->gameObject->SetActive(true);
    FlashInPlace(sprite);
}

void FlashInPlace(SpriteRenderer* sprite) {
    if (!sprite) return;
    sprite->color = Color::White();
    Tweens::Alpha(sprite->gameObject, &sprite->color, 0, TurretLazor::kFadeSeconds).Delay(TurretLazor::kFadeDelay);
}

void SetBox(SpriteRenderer* sprite, bool on) {
    if (!sprite) return;
    if (auto* box = sprite->gameObject->GetComponent<BoxCollider>()) box->SetEnabled(on);
}

void PulseDim(SpriteRenderer* sprite, Component* owner, void (*next)(Component*)) {
    if (!sprite) return;
    sprite->color = Color::White();
    Tweens::Scale(sprite->gameObject->transform, 1.0f, 0.35f);
    Tweens::Alpha(sprite->gameObject, &sprite->color, 0.85f, 0.4f).OnComplete([owner, next] { next(owner); });
}

void PulseBright(SpriteRenderer* sprite, Component* owner, void (*next)(Component*)) {
    if (!sprite) return;
    Transform& t = sprite->gameObject->transform;
    t.localScale = {1, 1, 0};
    Tweens::Alpha(sprite->gameObject, &sprite->color, 1.0f, 0.5f).Delay(0.5f).OnComplete([owner, next] {
        next(owner);
    });
    Tweens::Scale(t, 1.02f, 0.5f);
}
}  // namespace BeamParts

void TurretLazor::OnEnable() {
    StartRoutine(ShootingStart());
    const int slot = turretIndex ? turretIndex->i_myEquippedIndex : -1;
    BeamParts::Tag(srLazor.get(), Tags::PlayerMissile(slot));
    BeamParts::Hide(srLazor.get());
}

Routine TurretLazor::ShootingStart() {
    duration = WeaponData::ReloadTime(TurretType::kLazor);
    total = duration - 0.1f;
    for (;;) {
        total += Time::deltaTime;
        InGameManager* battle = InGameManager::Instance;
        if (battle && battle->isGameStart && total > duration) {
            Shooting();
            total = 0;
        }
        co_await NextFrame{};
    }
}

void TurretLazor::Shooting() {
    if (ParticleSystem* p = ptcl_fire.get()) p->Play();
    WeaponSounds::Play(WeaponSounds::Kind::FireLazor);
    BeamParts::Flash(srLazor.get());
    ColliderON();
}

void TurretLazor::ColliderON() {
    BeamParts::SetBox(srLazor.get(), true);
    // One closing per flash: a pending one from an earlier flash must not cut this one short.
    CancelInvoke(&TurretLazor::ColliderOff);
    Invoke(&TurretLazor::ColliderOff, kColliderSeconds);
}

void TurretLazor::ColliderOff() { BeamParts::SetBox(srLazor.get(), false); }

void TurretLazor::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag == Tags::kEnemy) ColliderOff();
}
