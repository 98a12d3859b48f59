#include "game/scenes/load_scene.h"

#include <memory>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/store/pref_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_kit.h"
#include "game/art/hangar_art.h"
#include "game/config/asset_root.h"
#include "game/config/settings.h"
#include "game/config/tuning.h"
#include "game/hangar/admob_ad_manager.h"
#include "game/hangar/alpha_follower.h"
#include "game/results/results_games_service.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/saved/store_start.h"
#include "game/saved/turret_data_manager.h"
#include "game/scenes/store_trouble_screen.h"
#include "game/services/games_service_local.h"
#include "game/services/social_platform_manager.h"
#include "game/services/sound_manager.h"
#include "game/services/store_notice.h"

namespace {
LoadSceneStart& PendingStart() {
    static LoadSceneStart start;
    return start;
}

std::string& DataFolder() {
    static std::string folder;
    return folder;
}

// Built inactive: Loading wakes each one in go_loadOrder's order, and each keeps itself across loads.
GameObject* ManagerObject(const char* name) {
    return GameObject::Create(name, nullptr, /*active=*/false);
}

GameObject* BuildGameDataManager() {
    GameObject* go = ManagerObject("GameDataManager");
    go->AddComponent<GameDataManager>();
    return go;
}

GameObject* BuildPlayerDataManager(const ShipTuning& ship) {
    GameObject* go = ManagerObject("PlayerDataManager");
    auto* player = go->AddComponent<PlayerDataManager>();
    const auto slots = static_cast<size_t>(ship.i_slotCount);
    player->i_player_turret_equipped_index.assign(slots, TurretType::kNone);
    player->i_player_turret_equipped_upgradebutton_index.assign(slots, TurretType::kNone);
    return go;
}

GameObject* BuildTurretDataManager(const Tuning& tuning) {
    GameObject* go = ManagerObject("TurretDataManager");
    auto* turrets = go->AddComponent<TurretDataManager>();
    turrets->str_turretName = tuning.turret.str_turretName;
    turrets->i_turretBuyPrice = tuning.turret.i_turretBuyPrice;
    turrets->i_turretUpgradeAddedPrice = tuning.turret.i_turretUpgradeAddedPrice;
    turrets->f_reloadTime = tuning.turret.f_reloadTime;
    turrets->f_defaultDMG = tuning.turret.f_defaultDMG;
    turrets->f_addtionalDMGByLevel = tuning.turret.f_addtionalDMGByLevel;
    turrets->f_turretDMG.assign(static_cast<size_t>(tuning.ship.i_slotCount), tuning.ship.f_turretDMGStart);
    return go;
}

// Music channel, interchangeable effect channels and one dedicated source per fast-repeating sound.
// The dedicated sources carry their clip from the start; the two weapon loops repeat.
constexpr int kEffectChannels = 8;

GameObject* BuildSoundManager() {
    SoundManager::str_assetRoot = AssetRoot();
    GameObject* go = ManagerObject("SoundManager");
    auto* sound = go->AddComponent<SoundManager>();
    auto* music = go->AddComponent<AudioSource>();
    music->loop = true;
    sound->bgmChannel = music;
    for (int i = 0; i < kEffectChannels; ++i) sound->effectChannel.push_back(go->AddComponent<AudioSource>());
    auto dedicated = [go](std::string_view clip, bool loop) {
        auto* source = go->AddComponent<AudioSource>();
        source->clip = AudioClips::Load("Sounds/SFX/", clip);
        source->loop = loop;
        return Ref<AudioSource>(source);
    };
    sound->as_fireNormal = dedicated("firenormal", false);
    sound->as_fireLazor = dedicated("firelazor", false);
    sound->as_hit = dedicated("hit", false);
    sound->loopPlayLazor = dedicated("looplazor", true);
    sound->loopPlaySaw = dedicated("loopsaw", true);
    sound->emp = dedicated("empshot", false);
    sound->big = dedicated("bigshot", false);
    return go;
}

// The persistent games-service manager; a second one (a reset's "Load") destroys itself on waking.
GameObject* BuildSocialPlatformManager(const Settings& settings) {
    GameObject* go = ManagerObject("SocialPlatformManager");
    std::shared_ptr<IGamesService> service;
    if (DataFolder().empty()) {
        LogWarning("Games service: no data folder, running without one");
    } else {
        service = std::make_shared<LocalGamesService>(DataFolder(), settings.gamesServiceSignIn);
    }
    go->AddComponent<SocialPlatformManager>(std::move(service), settings.leaderboardId);
    ResultsGamesService::ConnectToSocialPlatform();
    return go;
}

// The persistent advertising manager, woken after the games service.
GameObject* BuildAdmobAdManager(const Settings& settings) {
    GameObject* go = ManagerObject("AdmobAdManager");
    go->AddComponent<AdmobAdManager>(settings.adAppId, settings.adRewardedUnitId);
    return go;
}

/// The logo: our emblem over the game's name set in heavy type, on the first scene's own canvas. The
/// name follows the emblem's alpha, so the two fade out as one picture.
Image* BuildLogo(GameObject* root) {
    root->AddComponent<Canvas>()->sortingOrder = 30;
    root->AddComponent<RectTransform>()->Stretch();
    GameObject* logo = GameObject::Create("Logo", root, /*active=*/false);
    logo->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 160}, {600, 600});
    auto* emblem = logo->AddComponent<Image>();
    emblem->SetSprite(HangarArt::kLogoEmblem);
    emblem->preserveAspect = true;
    emblem->raycastTarget = false;
    auto title = [&](const char* name, const char* text, float y, float size, Color colour) {
        GameObject* o = GameObject::Create(name, logo);
        o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, y}, {1040, size * 1.3f});
        auto* label = o->AddComponent<Label>();
        label->text = text;
        label->fontSize = size;
        label->fontStyle = FontStyle::Bold;
        label->color = colour;
        o->AddComponent<AlphaFollower>()->source = emblem;
    };
    title("LogoTitle", "TURRET ARENA", -420, 108, Color::White());
    title("LogoTagline", "EIGHT GUNS. ONE FINGER.", -540, 44, ArtKit::kPlayerCyan);
    return emblem;
}

void BuildLoadScene() {
    // Saved progress that cannot be opened: the player chooses first, before any manager reads defaults.
    if (StoreStart::IsChoosing()) {
        BuildStoreTroubleScreen();
        return;
    }
    StoreStart::MarkFirstRunSeen();
    const Tuning& tuning = Tuning::Current();
    // Start-up order: the economy, the ship before the inventory (whose damage reads the slots and the
    // assist level), then the sound manager and the games service. A sound manager that survived a
    // reset keeps serving (it re-reads its switches in Load): a second one would only pile up sources.
    std::vector<Ref<GameObject>> order = {
        BuildGameDataManager(),
        BuildPlayerDataManager(tuning.ship),
        BuildTurretDataManager(tuning),
        SoundManager::Instance ? Ref<GameObject>() : Ref<GameObject>(BuildSoundManager()),
        BuildSocialPlatformManager(Settings::Current()),
        // One advertising manager for the whole run: a reset's "Load" keeps the one that lives.
        AdmobAdManager::Instance ? Ref<GameObject>()
                                 : Ref<GameObject>(BuildAdmobAdManager(Settings::Current())),
    };

    BuildStoreNotice();
    // Wired while inactive, so that Loading's activation sees its load order.
    GameObject* root = GameObject::Create("Loading", nullptr, /*active=*/false);
    Image* logo = BuildLogo(root);
    auto* loading = root->AddComponent<Loading>();
    loading->go_loadOrder = std::move(order);
    loading->img_logo = logo;
    root->SetActive(true);
}
}  // namespace

void Loading::OnEnable() {
    Load();
    LoadSceneStart start = std::exchange(PendingStart(), {});
    if (start.afterStartUp) start.afterStartUp();
    if (!start.scene.empty()) {
        SceneManager::LoadScene(start.scene);
        return;
    }
    LogoAnim();
}

void Loading::Load() {
    for (const Ref<GameObject>& entry : go_loadOrder)
        if (GameObject* go = entry.get()) go->SetActive(true);
    if (SoundManager::Instance) SoundManager::Instance->LoadSwitches();
    isIntroOnce = PrefStore::Current().GetBool(SavedKeys::kIntroOnce, SavedKeys::kIntroOnceDefault);
}

void Loading::LogoAnim() {
    Image* logo = img_logo.get();
    if (!logo) {
        SceneLoad();
        return;
    }
    logo->gameObject->SetActive(true);
    logo->color = Color::White();
    Ref<Loading> self = this;
    Tweens::Alpha(logo->gameObject, &logo->color, 0, 0.6f).Delay(2).OnComplete([self] {
        if (Loading* loading = self.get()) loading->SceneLoad();
    });
}

void Loading::SceneLoad() {
    SceneManager::LoadScene(isIntroOnce ? "Upgrade" : "Intro");
}

void SetLoadSceneDataFolder(std::string folder) {
    DataFolder() = std::move(folder);
}

void SetLoadSceneStart(LoadSceneStart start) {
    PendingStart() = std::move(start);
}

void RegisterLoadScene() {
    SceneManager::Register("Load", BuildLoadScene);
}
