/*
 * Sets up the enemy ships of a battle from random draws and answers how many are still alive.
 * OnEnable reads the stage first, because the delayed setup needs it for the hit points. The setup
 * writes level, hit points, name and flag into the ships' components and hides the ships;
 * EnemySetActiveTrue shows them later. The tables are pure functions of their arguments, kept
 * apart from the draws that feed them.
 */
#include "game/battle/enemy_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "game/battle/battle_data.h"
#include "game/battle/enemy_status.h"
#include "game/battle/enemy_turret_spawner.h"
#include "game/battle/player_move_manager.h"

namespace {
struct NameRange {
    int low, high;  // both included
};
// One row per roster index. The gaps between rows, such as 190 to 199, are never drawn.
constexpr std::array<NameRange, 9> kNameRanges{{{100, 129},
                                                {130, 189},
                                                {200, 219},
                                                {220, 298},
                                                {300, 398},
                                                {400, 498},
                                                {500, 598},
                                                {600, 698},
                                                {700, 1199}}};

// Lower bounds of flags 1..17; at or above the last one the flag is 0 again.
constexpr std::array<float, 18> kFlagBounds{0.30f, 0.45f, 0.55f, 0.60f, 0.65f, 0.70f, 0.73f, 0.76f, 0.80f,
                                            0.83f, 0.86f, 0.89f, 0.91f, 0.93f, 0.95f, 0.96f, 0.97f, 0.98f};
}  // namespace

void EnemyManager::OnEnable() {
    Instance = this;
    i_stage = BattleData::SelectedStage();
    Invoke(&EnemyManager::EnmeyTruretSetting, 0.1f);
}

void EnemyManager::OnDestroy() {
    // A newer manager may already have taken the place, and its pointer must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

int EnemyManager::i_enemyLiveCount() const {
    int count = 0;
    for (const Ref<GameObject>& enemy : go_enemy) {
        GameObject* ship = enemy.get();
        if (!ship) continue;
        // A dying ship drops out at once, since DeadAnim clears `isLive` before the shrink is
        // over.
        if (EnemyStatus* status = ship->GetComponent<EnemyStatus>(); status && status->isLive) ++count;
    }
    return count;
}

void EnemyManager::EnemySetActiveTrue() {
    for (const Ref<GameObject>& enemy : go_enemy)
        if (GameObject* ship = enemy.get()) ship->SetActive(true);
}

// The chances from level 5 down to level 1 are 3, 17, 10, 10 and 60 percent. The tests run from
// the lowest bound up, so their order matters.
int EnemyManager::LevelForDraw(float r) {
    if (r < 0.03f) return 5;
    if (r < 0.2f) return 4;
    if (r < 0.3f) return 3;
    if (r < 0.4f) return 2;
    return 1;
}

int EnemyManager::i_lvSetting() {
    return LevelForDraw(Random::Value());
}

// Stage 3 at level 4 gives 150 * 1.5 = 225. A stage outside 1..5 uses base 100, and a level
// outside 2..5 uses factor 1.
float EnemyManager::HPForStageAndLevel(int stage, int lv) {
    float base = 100;
    switch (stage) {
        case 1:
            base = 90;
            break;
        case 2:
            base = 110;
            break;
        case 3:
            base = 150;
            break;
        case 4:
            base = 200;
            break;
        case 5:
            base = 250;
            break;
        default:
            break;
    }
    float factor = 1;
    switch (lv) {
        case 2:
            factor = 1.1f;
            break;
        case 3:
            factor = 1.2f;
            break;
        case 4:
            factor = 1.5f;
            break;
        case 5:
            factor = 1.8f;
            break;
        default:
            break;
    }
    // Single-precision product, then halves to even.
    float hp = base * factor;
    return std::nearbyint(hp);
}

float EnemyManager::f_hpSetting(int lv) const {
    return HPForStageAndLevel(i_stage, lv);
}

std::string EnemyManager::str_playerNameMaking(int i) {
    // A negative index uses the first row, and an index past the table uses the last one.
    std::size_t row = i < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(i), kNameRanges.size() - 1);
    const NameRange range = kNameRanges[row];
    // The upper bound of the integer draw is left out, so + 1 lets `high` itself come up.
    return "User" + std::to_string(Random::Range(range.low, range.high + 1));
}

// Counts the bounds that r has reached: 0.62 passes 0.30, 0.45, 0.55 and 0.60, which gives flag 4.
// Flag 0 takes both ends, below 0.30 and from 0.98 up, about 32 percent of draws.
int EnemyManager::FlagForDraw(float r) {
    if (r < kFlagBounds.front() || r >= kFlagBounds.back()) return 0;
    int flag = 0;
    for (float bound : kFlagBounds) {
        if (r < bound) break;
        ++flag;
    }
    return flag;
}

int EnemyManager::i_flagIndex() {
    return FlagForDraw(Random::Value());
}

void EnemyManager::EnmeyTruretSetting() {
    for (std::size_t i = 0; i < go_enemy.size(); ++i) {
        GameObject* ship = go_enemy[i].get();
        if (!ship) continue;
        // One level serves both hit points and turret, so the two always match.
        int level = i_lvSetting();
        EnemyStatus* status = ship->GetComponent<EnemyStatus>();
        if (status) status->f_hp = f_hpSetting(level);
        if (auto* spawner = ship->GetComponent<EnemyTurretSpawner>()) spawner->i_turretLv = level;
        std::string name = str_playerNameMaking(static_cast<int>(i));
        // Name and flag are drawn even for a ship without a status, which keeps the order of
        // random draws the same.
        int flag = i_flagIndex();
        if (status) {
            status->str_Name = std::move(name);
            status->i_flagIndex = flag;
        }
        ship->SetActive(false);
    }
    if (go_enemy.empty()) return;
    int a = Random::Range(0, static_cast<int>(go_enemy.size()));
    GameObject* swapped = go_enemy[static_cast<std::size_t>(a)].get();
    PlayerMoveManager* player = PlayerMoveManager::Instance;
    // If the chosen entry is gone, nobody is swapped and the player keeps the original start.
    if (!swapped || !player) return;
    Transform& ship = player->gameObject->transform;
    // Both starts are read before either ship moves, or the second move would use a changed
    // position.
    Vector3 playerStart = ship.position();
    Vector3 enemyStart = swapped->transform.position();
    swapped->transform.SetPosition(playerStart);
    ship.SetPosition({enemyStart.x, enemyStart.y, 0});
}
