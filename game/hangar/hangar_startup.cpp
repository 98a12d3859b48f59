/*
 * Applies the development options to the hangar and ends a run by its battle count, taken from the
 * scene load history instead of a separate counter. Setup must run before HangarShown, which reads
 * what it stored. The career line is logged before the limit is checked, so the visit that quits
 * is logged too.
 */
#include "game/hangar/hangar_startup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/app_quit.h"
#include "game/battle/battle_startup.h"
#include "game/config/pilot_kinds.h"
#include "game/saved/battle_rank.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/turret_data_manager.h"

namespace HangarStartup {
void Setup(const AppOptions& options) {
    isAutoplay = options.autoplay;
    battleLimit = options.battles;
    PilotKinds::policy = options.policy.value_or(PilotKinds::Policy::Base);
}

int BattlesStarted() {
    const auto& history = SceneManager::LoadHistory();
    return static_cast<int>(std::count(history.begin(), history.end(), BattleStartup::kSceneName));
}

namespace {
/// One line per hangar visit of a piloted run, read by the career simulator: where the career stands.
void LogCareerLine() {
    const GameDataManager* data = GameDataManager::Instance;
    const PlayerDataManager* player = PlayerDataManager::Instance;
    const TurretDataManager* turrets = TurretDataManager::Instance;
    // Without a turret manager the line is still logged, with damage 0.
    if (!data || !player) return;
    float damage = 0;
    // Damage is read by slot, not by the index held there: slots {4, -1, 2} add f_turretDMG[0] and
    // f_turretDMG[2].
    for (std::size_t s = 0; s < player->i_player_turret_equipped_index.size(); ++s)
        if (player->i_player_turret_equipped_index[s] >= 0 && turrets && s < turrets->f_turretDMG.size())
            damage += turrets->f_turretDMG[s];
    Log("Career: battle={} stage={} rank={} coins={} trophies={} hp={} damage={}", BattlesStarted(),
        data->i_selectLevel, ReportedBattleRank().value_or(0), data->i_coin, data->i_trophy,
        player->f_playerHP, damage);
}
}  // namespace

void HangarShown() {
    if (isAutoplay) LogCareerLine();
    // With a limit of 3, visits after 0, 1 or 2 battles return here; a limit of 0 quits on the
    // first visit.
    if (battleLimit < 0 || BattlesStarted() < battleLimit) return;
    Log("Hangar reached after {} battles; quitting", BattlesStarted());
    App::RequestQuit(0);
}
}  // namespace HangarStartup
