/*
 * Arms an enemy ship when it is shown. OnEnable draws one pattern for the battle's stage, the
 * pattern chooses a turret type for each free slot through FillFree, and TurretSpawn copies the
 * roster's template into the slot and gives it damage for its type, level and stage. The stage is
 * read from EnemyManager at each step, so it must be set before the ship is shown; at stage 0 the
 * pattern is None and nothing is mounted.
 */
#include "game/battle/enemy_turret_spawner.h"
#include "game/config/turret_kinds.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/enemy_manager.h"
#include "game/saved/turret_type.h"
#include "game/weapons/enemy/enemy_dmg_setting.h"
#include "game/weapons/enemy/enmey_turret_stay_lazor.h"

// Showing the ship again draws a new pattern, but FillFree passes over slots that still hold a
// turret.
void EnemyTurretSpawner::OnEnable() {
    SpawnAuto();
}

int EnemyTurretSpawner::Stage() {
    return EnemyManager::Instance ? EnemyManager::Instance->i_stage : 0;
}

EnemyTurretSpawner::Pattern EnemyTurretSpawner::PatternForDraw(int stage, float r) {
    if (stage == 1) return Pattern::AllRandom;
    if (stage == 2) {
        if (r <= 0.92f) return Pattern::AllRandom;
        return r <= 0.98f ? Pattern::Lazor : Pattern::Saw;
    }
    if (stage == 3) {
        if (r <= 0.8f) return Pattern::AllRandom;
        if (r <= 0.85f) return Pattern::AllTriple;
        if (r <= 0.9f) return Pattern::Lazor;
        return r <= 0.95f ? Pattern::Saw : Pattern::ManyEMP;
    }
    if (stage >= 4) {
        if (r <= 0.75f) return Pattern::AllRandom;
        if (r <= 0.8f) return Pattern::AllTriple;
        if (r <= 0.85f) return Pattern::Lazor;
        if (r <= 0.9f) return Pattern::AllMissile;
        return r <= 0.95f ? Pattern::ManyEMP : Pattern::Power;
    }
    return Pattern::None;
}

void EnemyTurretSpawner::SpawnAuto() {
    ApplyPattern(PatternForDraw(Stage(), Random::Value()));
}

void EnemyTurretSpawner::ApplyPattern(Pattern pattern) {
    switch (pattern) {
        case Pattern::None:
            return;
        case Pattern::AllRandom:
            TurretSpawnAllRandom();
            return;
        case Pattern::Lazor:
            TurretSpawnLazor();
            return;
        case Pattern::Saw:
            TurretSpawnSaw();
            return;
        case Pattern::AllTriple:
            TurretSpawnAllTriple();
            return;
        case Pattern::ManyEMP:
            TurretManyEMP();
            return;
        case Pattern::AllMissile:
            TurretSpawnAllMissile();
            return;
        case Pattern::Power:
            TurretSpawnPower();
            return;
    }
}

// Calls pick once per free slot, so occupied slots use up no random draw and each free slot can
// get a different type. A pick of kNone leaves the slot empty.
template <typename Pick>
void EnemyTurretSpawner::FillFree(Pick pick) {
    for (std::size_t s = 0; s < tr_slot.size(); ++s) {
        GameObject* slot = tr_slot[s].get();
        if (slot && slot->children().empty()) {
            int type = pick();
            if (type != TurretType::kNone) TurretSpawn(static_cast<int>(s), type);
        }
    }
}

void EnemyTurretSpawner::TurretSpawnAllRandom() {
    // The lower bound is drawn once for the whole ship, the upper one anew for each slot, so all
    // slots share a floor while their ceilings differ.
    const int low = TurretMinIndex();
    const bool gaps = Stage() == 1;
    FillFree([&] {
        // Only the first stage leaves about one slot in five empty.
        if (gaps && Random::Value() <= 0.2f) return TurretType::kNone;
        int high = TurretSpawnPercent();
        // When `low` is not below `high` (stage 5 drew 4, the slot drew 3) the draw gives `low`.
        return Random::Range(low, high);
    });
}

void EnemyTurretSpawner::TurretSpawnLazor() {
    // The upper bound of Range is exclusive, so the + 1 keeps kStayLazor in the draw.
    FillFree([] { return Random::Range(TurretType::kLazor, TurretType::kStayLazor + 1); });
}

void EnemyTurretSpawner::TurretSpawnSaw() {
    FillFree([] { return TurretType::kSaw; });
}

void EnemyTurretSpawner::TurretSpawnAllTriple() {
    FillFree([] { return TurretType::kBig; });
}

void EnemyTurretSpawner::TurretManyEMP() {
    FillFree([] { return TurretType::kTriple; });
}

void EnemyTurretSpawner::TurretSpawnAllMissile() {
    FillFree([] { return TurretType::kMissile; });
}

void EnemyTurretSpawner::TurretSpawnPower() {
    FillFree([] { return Random::Range(TurretType::kEMP, TurretType::kMissile + 1); });
}

// Returns null when there is no roster, the slot is missing or the type has no template. It does
// not look at whether the slot is already occupied; FillFree checks that before calling.
GameObject* EnemyTurretSpawner::TurretSpawn(int slotNum, int turretType) {
    EnemyManager* roster = EnemyManager::Instance;
    if (slotNum < 0 || static_cast<std::size_t>(slotNum) >= tr_slot.size()) return nullptr;
    GameObject* slot = tr_slot[static_cast<std::size_t>(slotNum)].get();
    if (!roster || !slot) return nullptr;
    if (turretType < 0 || static_cast<std::size_t>(turretType) >= roster->go_turret.size() ||
        !roster->go_turret[static_cast<std::size_t>(turretType)]) {
        LogWarning("EnemyTurretSpawner: no enemy turret template for type {}", turretType);
        return nullptr;
    }
    const bool stayLazor = turretType == TurretType::kStayLazor;
    GameObject* turret =
        Instantiate(roster->go_turret[static_cast<std::size_t>(turretType)], slot, [&](GameObject& o) {
            o.transform.localPosition = {0, 0, 0};
            o.transform.SetLocalRotation(0);
            // The steady laser sizes its beam from Level at start-up, so it is set before activation.
            if (stayLazor) {
                // At stage 3 the base is 4 to 6 and the extra 1 to 6, so Level ends between 5 and
                // 12.
                int base = StayLazorLevelSetting();
                if (auto* beam = o.GetComponent<EnmeyTurretStayLazor>())
                    beam->Level = base + Random::Range(1, 7);
            }
        });
    // The guns read this at the end of the frame, after their activation.
    if (auto* damage = turret->GetComponent<EnemyDMGSetting>()) damage->DMG = turretDMGSetting(turretType);
    return turret;
}

// The lowest type a random slot may get: stage 3 draws 2 or 3, stage 5 draws 3 or 4, the others
// are fixed.
int EnemyTurretSpawner::TurretMinIndex() {
    switch (Stage()) {
        case 2:
            return 0;
        case 3:
            return Random::Range(2, 4);
        case 4:
            return 3;
        case 5:
            return Random::Range(3, 5);
        default:
            return 0;
    }
}

// The result is an exclusive ceiling: at stage 1, t = 0.15 gives 6, so with a floor of 0 the slot
// gets a type from 0 to 5. At stage 4, where the floor is 3, t above 0.8 gives 3 as well and the
// slot gets type 3.
int EnemyTurretSpawner::HighForDraw(int stage, float t) {
    if (stage == 1) {
        if (t <= 0.01f) return 8;
        if (t <= 0.1f) return 7;
        if (t <= 0.2f) return 6;
        if (t <= 0.4f) return 5;
        return t <= 0.8f ? 4 : 3;
    }
    if (stage == 2) {
        if (t <= 0.1f) return 8;
        if (t <= 0.2f) return 7;
        if (t <= 0.4f) return 6;
        return t <= 0.6f ? 5 : 3;
    }
    if (stage == 3) {
        if (t <= 0.3f) return 8;
        if (t <= 0.4f) return 7;
        if (t <= 0.6f) return 6;
        return t <= 0.8f ? 5 : 3;
    }
    if (t <= 0.4f) return 8;
    if (t <= 0.6f) return 7;
    return t <= 0.8f ? 6 : 3;
}

int EnemyTurretSpawner::TurretSpawnPercent() {
    return HighForDraw(Stage(), Random::Value());
}

float EnemyTurretSpawner::DamageFor(int turretType, int level, int stage) {
    // Any number that names no kind deals nothing.
    const std::optional<TurretKind> kind = TurretType::KindOf(turretType);
    return kind ? TurretKinds::Of(*kind).enemyDamage.For(level, stage) : 0;
}

float EnemyTurretSpawner::turretDMGSetting(int turretType) const {
    return DamageFor(turretType, i_turretLv, Stage());
}

// The base that TurretSpawn adds its own 1 to 6 to. Ranges of neighbouring stages overlap, so a
// later stage can still draw a lower base: stage 3 gives 4 to 6, stage 4 gives 4 to 9. Without a
// stage it is 1.
int EnemyTurretSpawner::StayLazorLevelSetting() {
    int stage = Stage();
    if (stage == 1) return Random::Range(1, 3);
    if (stage == 2) return Random::Range(2, 5);
    if (stage == 3) return Random::Range(4, 7);
    if (stage == 4) return Random::Range(4, 10);
    if (stage >= 5) return Random::Range(6, 15);
    return 1;
}

// Uses the same test for a free slot as FillFree. The list is a snapshot: mounting a turret
// afterwards does not remove its slot from it.
std::vector<GameObject*> EnemyTurretSpawner::FreeSlots() const {
    std::vector<GameObject*> free;
    for (const Ref<GameObject>& slot : tr_slot)
        if (GameObject* s = slot.get(); s && s->children().empty()) free.push_back(s);
    return free;
}
