#include "game/game_statics.h"

#include "game/battle/battle_data.h"
#include "game/battle/battle_outcome.h"
#include "game/battle/battle_startup.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/battle/player_move_manager.h"
#include "game/hangar/admob_ad_manager.h"
#include "game/hangar/free_gift.h"
#include "game/hangar/home_ui.h"
#include "game/hangar/turret_button_manager.h"
#include "game/hangar/turret_changer.h"
#include "game/hangar/turrret_change_tap_ui.h"
#include "game/intro/intro.h"
#include "game/intro/intro_player_move.h"
#include "game/replay/battle_replay.h"
#include "game/results/ending_ui_manager.h"
#include "game/results/results_games_service.h"
#include "game/saved/battle_rank.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/turret_data_manager.h"
#include "game/services/damage_number_prefs.h"
#include "game/services/motion_prefs.h"
#include "game/services/social_platform_manager.h"
#include "game/services/sound_manager.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/weapon_data.h"

void ResetGameStatics() {
    GameDataManager::Instance = nullptr;
    PlayerDataManager::Instance = nullptr;
    TurretDataManager::Instance = nullptr;
    SoundManager::Instance = nullptr;
    SocialPlatformManager::sInstance = nullptr;
    InGameManager::Instance = nullptr;
    EnemyManager::Instance = nullptr;
    PlayerMoveManager::Instance = nullptr;
    PlayerMoveManager::HangarScreenExists = nullptr;
    InGameUIMgr::Instance = nullptr;
    PoolManager::Instance = nullptr;
    EndingUIManager::Instance = nullptr;
    HomeUI::Instance = nullptr;
    TurretChanger::Instance = nullptr;
    TurrretChangeTapUI::Instance = nullptr;
    FreeGift::Instance = nullptr;
    AdmobAdManager::Instance = nullptr;
    TurretButtonManager::Instance = nullptr;
    Intro::Instance = nullptr;
    IntroPlayerMove::Instance = nullptr;
    ResultsGamesService::Reset();

    BattleOutcome::i_rank = -1;
    BattleOutcome::isExitOnResults = false;
    BattleStartup::isAutoplay = false;
    BattleStats::Reset();
    BattleReplay::Reset();
    ClearBattleRank();
    BattleData::Fallback() = {};
    WeaponData::Fallback() = {};
    MotionPrefs::Reset();
    DamageNumberPrefs::Reset();
}
