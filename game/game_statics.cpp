/*
 * Holds one table of the game's process-wide state and walks it to put that state back to its
 * start values. Each row pairs descriptive text with a plain function that resets one global or a
 * small group of them, so the reset loop needs no knowledge of the types behind it. The same rows
 * are handed out read-only, which means that a listing and the reset cannot disagree about what is
 * covered. A global without a row here is not touched by the reset.
 */
#include "game/game_statics.h"

#include "game/art/cosmetic_random.h"
#include "game/battle/battle_data.h"
#include "game/battle/battle_outcome.h"
#include "game/battle/battle_startup.h"
#include "game/battle/damage_numbers.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/battle/player_move_manager.h"
#include "game/config/pilot_kinds.h"
#include "game/hangar/admob_ad_manager.h"
#include "game/hangar/free_gift.h"
#include "game/hangar/hangar_startup.h"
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
#include "game/saved/store_start.h"
#include "game/saved/turret_data_manager.h"
#include "game/services/damage_number_prefs.h"
#include "game/services/motion_prefs.h"
#include "game/services/social_platform_manager.h"
#include "game/services/sound_manager.h"
#include "game/services/store_notice.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/hit_event.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/weapon_data.h"

namespace {
// Works for a type with a static pointer member spelled exactly `Instance`; other spellings, such
// as `sInstance`, fail to compile here and need their own lambda in the table. Each instantiation
// is a separate function without parameters, so its address fits GameGlobal::reset.
template <typename Manager>
void ClearInstance() {
    // Only the pointer is dropped: the manager is not destroyed, and its OnDestroy does not run. A
    // pointer left over from an earlier world would do harm in the next one:
    // AdmobAdManager::Awake, for example, destroys its own object when it finds another Instance.
    Manager::Instance = nullptr;
}

// A row's reset takes one of three forms: ClearInstance for an `Instance` pointer, a module's own
// Reset function, or a lambda for anything else. The lambdas must stay without captures, because
// only those convert to a plain function pointer. The names and headers are ordinary strings that
// the compiler does not check, so renaming a member or moving a header means editing its row by
// hand.
const GameGlobal kGlobals[] = {
    {"GameDataManager::Instance", "game/saved/game_data_manager.h", "coins, trophies, the next stage",
     ClearInstance<GameDataManager>},
    {"PlayerDataManager::Instance", "game/saved/player_data_manager.h", "the ship's levels and slots",
     ClearInstance<PlayerDataManager>},
    {"TurretDataManager::Instance", "game/saved/turret_data_manager.h", "the turret inventory and its prices",
     ClearInstance<TurretDataManager>},
    {"SoundManager::Instance", "game/services/sound_manager.h", "effects and music",
     ClearInstance<SoundManager>},
    {"SocialPlatformManager::sInstance", "game/services/social_platform_manager.h", "the games service",
     [] { SocialPlatformManager::sInstance = nullptr; }},
    {"InGameManager::Instance", "game/battle/in_game_manager.h", "the battle's root: arena, start, mounts",
     ClearInstance<InGameManager>},
    {"EnemyManager::Instance", "game/battle/enemy_manager.h", "the enemy roster",
     ClearInstance<EnemyManager>},
    {"PlayerMoveManager::Instance", "game/battle/player_move_manager.h", "the player's ship",
     ClearInstance<PlayerMoveManager>},
    {"PlayerMoveManager::HangarScreenExists", "game/battle/player_move_manager.h",
     "the hangar's hook: no battle set-up", [] { PlayerMoveManager::HangarScreenExists = nullptr; }},
    {"InGameUIMgr::Instance", "game/battle/in_game_ui_mgr.h", "the battle's screen layer and HUD",
     ClearInstance<InGameUIMgr>},
    {"PoolManager::Instance", "game/weapons/pool_manager.h", "the shot pools", ClearInstance<PoolManager>},
    {"DamageNumbers::Instance", "game/battle/damage_numbers.h", "the battle's damage numbers",
     ClearInstance<DamageNumbers>},
    {"EndingUIManager::Instance", "game/results/ending_ui_manager.h", "the results screen",
     ClearInstance<EndingUIManager>},
    {"HomeUI::Instance", "game/hangar/home_ui.h", "the hangar screen", ClearInstance<HomeUI>},
    {"TurretChanger::Instance", "game/hangar/turret_changer.h", "the slot editor's mounting",
     ClearInstance<TurretChanger>},
    {"TurrretChangeTapUI::Instance", "game/hangar/turrret_change_tap_ui.h", "the slot editor's taps",
     ClearInstance<TurrretChangeTapUI>},
    {"FreeGift::Instance", "game/hangar/free_gift.h", "the free gift popup", ClearInstance<FreeGift>},
    {"AdmobAdManager::Instance", "game/hangar/admob_ad_manager.h", "the rewarded ad",
     ClearInstance<AdmobAdManager>},
    {"TurretButtonManager::Instance", "game/hangar/turret_button_manager.h", "the hangar's turret lists",
     ClearInstance<TurretButtonManager>},
    {"Intro::Instance", "game/intro/intro.h", "the intro", ClearInstance<Intro>},
    {"IntroPlayerMove::Instance", "game/intro/intro_player_move.h", "the intro's ship",
     ClearInstance<IntroPlayerMove>},
    {"StoreNotice::Instance", "game/services/store_notice.h", "the banner of a store in trouble",
     ClearInstance<StoreNotice>},
    {"ResultsGamesService", "game/results/results_games_service.h", "the results' games-service hooks",
     ResultsGamesService::Reset},
    {"BattleOutcome", "game/battle/battle_outcome.h", "the last rank, --exit-on-results",
     [] {
         BattleOutcome::i_rank = -1;
         // GameSetup copies a replay's recorded flag into this, so without the reset that choice
         // could carry over into a later run in the same process.
         BattleOutcome::isExitOnResults = false;
     }},
    {"BattleStartup::isAutoplay", "game/battle/battle_startup.h", "--autoplay for the battle",
     [] { BattleStartup::isAutoplay = false; }},
    {"HangarStartup", "game/hangar/hangar_startup.h", "--autoplay and --battles for the hangar",
     [] {
         // Separate from BattleStartup's flag of the same name, which has its own row; clearing
         // one leaves the other as it was.
         HangarStartup::isAutoplay = false;
         HangarStartup::battleLimit = -1;
     }},
    {"PilotKinds", "game/config/pilot_kinds.h", "--policy and --skill for the pilots", PilotKinds::Reset},
    {"BattleStats", "game/weapons/battle_stats.h", "the battle's statistics", BattleStats::Reset},
    {"BattleReplay", "game/replay/battle_replay.h", "the recorder and player", BattleReplay::Reset},
    {"BattleRank", "game/saved/battle_rank.h", "the rank the results report", ClearBattleRank},
    {"BattleData::Fallback()", "game/battle/battle_data.h", "stand-ins for the managers' fields",
     [] { BattleData::Fallback() = {}; }},
    {"WeaponData::Fallback()", "game/weapons/weapon_data.h", "weapon values without a turret manager",
     [] { WeaponData::Fallback() = {}; }},
    {"MotionPrefs", "game/services/motion_prefs.h", "the reduced-motion switch", MotionPrefs::Reset},
    {"DamageNumberPrefs", "game/services/damage_number_prefs.h", "the damage-numbers switch",
     DamageNumberPrefs::Reset},
    {"StoreStart", "game/saved/store_start.h", "Retry's reopening and the choice to play without saving",
     StoreStart::Reset},
    {"CosmeticRandom", "game/art/cosmetic_random.h", "the draws for looks only", CosmeticRandom::Reset},
    {"HitEvents", "game/weapons/hit_event.h", "the hit event's listeners and source", HitEvents::Reset},
};
}  // namespace

// The span is a view of the static table, not a copy, so it stays valid after the call and callers
// have nothing to free.
std::span<const GameGlobal> GameGlobals() {
    return kGlobals;
}

void ResetGameStatics() {
    // Runs in table order, so moving a row changes when its reset happens. The pointer is called
    // without a null check, so every row must supply a function.
    for (const GameGlobal& global : kGlobals) global.reset();
}
