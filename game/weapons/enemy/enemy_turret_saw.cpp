/*
 * Activation tags the blade at once and schedules DMGSetting, which copies the turret's damage
 * into the blade's EnemySawSelf. Until then the blade hits with the value it already holds.
 */
#include "game/weapons/enemy/enemy_turret_saw.h"

#include "engine/render/sprite_renderer.h"
#include "game/weapons/beam_parts.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/enemy/enemy_dmg_setting.h"
#include "game/weapons/enemy/enemy_saw_self.h"

void EnemyTurretSaw::OnEnable() {
    BeamParts::Tag(srSaw.get(), Tags::kEnemyMissile);
    Invoke(&EnemyTurretSaw::DMGSetting, kDMGDelay);
}

void EnemyTurretSaw::DMGSetting() {
    // The component is looked up once and kept for later activations.
    if (!enemyDMGSetting) enemyDMGSetting = gameObject->GetComponent<EnemyDMGSetting>();
    if (EnemyDMGSetting* setting = enemyDMGSetting.get()) f_enemyMissileDMG = setting->DMG;
    if (SpriteRenderer* blade = srSaw.get())
        if (auto* self = blade->gameObject->GetComponent<EnemySawSelf>()) self->f_dmg = f_enemyMissileDMG;
}
