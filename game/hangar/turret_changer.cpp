/*
 * Turns the saved slot arrays into models on the ship, and writes single slots back to those
 * arrays and to the store. CarrierDataSetting changes data only, so the ship shows the change
 * after the next CarrierSetting. The tag functions work the other way, from a screen point to a
 * collider's tag to a slot number.
 */
#include "game/hangar/turret_changer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/store/pref_store.h"
#include "engine/ui/input.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/saved/turret_data_manager.h"
#include "game/weapons/turret_index.h"

void TurretChanger::OnEnable() {
    Instance = this;
    Invoke(&TurretChanger::Setting, kSettingDelay);
}

void TurretChanger::OnDestroy() {
    // Clears the pointer only while it still names this object, so a late destruction cannot wipe
    // out a successor that has already registered.
    if (Instance == this) Instance = nullptr;
}

void TurretChanger::Setting() {
    i_turretPositionIndex = -1;
    i_grabIndex = -1;
    i_grabIndex_remove = -1;
    i_grabUpgradeIndex = -1;
    i_grabIndex_remove_upgade = -1;
    CarrierSetting();
}

void TurretChanger::CarrierSetting() {
    for (Ref<GameObject>& placed : list_goEquippedTurret) Destroy(placed.get());
    list_goEquippedTurret.clear();
    const PlayerDataManager* player = PlayerDataManager::Instance;
    for (std::size_t i = 0; i < tr_turretPos.size(); ++i) {
        GameObject* spot = tr_turretPos[i].get();
        if (!spot) continue;
        // Starting from kNone, a slot the array does not reach, or a ship without player data,
        // gets the empty-spot marker.
        int type = TurretType::kNone;
        if (player && i < player->i_player_turret_equipped_index.size())
            type = player->i_player_turret_equipped_index[i];
        // Guards the index below: with three models, types 0 to 2 are known, and a saved 3 is
        // logged and drawn as an empty spot.
        const bool known = type >= 0 && static_cast<std::size_t>(type) < go_turret.size();
        if (type != TurretType::kNone && !known)
            LogWarning("Ship slot {} holds unknown turret type {}; shown empty", i, type);
        const Template& model = known ? go_turret[static_cast<std::size_t>(type)] : go_emptySpot;
        if (!model) continue;
        // Built in place as the spot's child, so its start-up already sees where it sits.
        GameObject* placed = Instantiate(model, spot, [](GameObject& o) {
            o.transform.localPosition = {0, 0, 0};
            o.transform.localScale = {1, 1, 1};
            o.transform.SetLocalRotation(0);
        });
        // The slot number, not the position in list_goEquippedTurret: spots or models that are
        // skipped make that list shorter than the slots.
        if (auto* index = placed->GetComponent<TurretIndex>()) index->i_myEquippedIndex = static_cast<int>(i);
        list_goEquippedTurret.push_back(placed);
    }
    if (TurretDataManager::Instance) TurretDataManager::Instance->TurretDataManagerLoading();
}

void TurretChanger::CarrierDataSetting(int spotIndex) {
    PlayerDataManager* player = PlayerDataManager::Instance;
    // Both arrays are measured before either is written, so a bad slot number cannot leave a type
    // without its entry. The caller fills the two grab fields first.
    if (!player || spotIndex < 0 ||
        spotIndex >= static_cast<int>(player->i_player_turret_equipped_index.size()) ||
        spotIndex >= static_cast<int>(player->i_player_turret_equipped_upgradebutton_index.size())) {
        LogWarning("Slot write refused: there is no ship slot {}", spotIndex);
        return;
    }
    const auto s = static_cast<std::size_t>(spotIndex);
    PrefStore& store = PrefStore::Current();
    player->i_player_turret_equipped_index[s] = i_grabIndex;
    store.SetInt(SavedKeys::Indexed(SavedKeys::kEquippedType, spotIndex), i_grabIndex);
    player->i_player_turret_equipped_upgradebutton_index[s] = i_grabUpgradeIndex;
    store.SetInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, spotIndex), i_grabUpgradeIndex);
}

int TurretChanger::SpotOfTag(std::string_view tag) {
    auto number = [&](std::string_view prefix, int count) {
        // Exactly one digit may follow the prefix. "TurretPos3" has 9 + 1 characters and gives 3;
        // "TurretPos10" fails on length and "TurretPos8" on the count of 8.
        if (!tag.starts_with(prefix) || tag.size() != prefix.size() + 1) return -1;
        const char digit = tag.back();
        return digit >= '0' && digit < '0' + count ? digit - '0' : -1;
    };
    if (const int slot = number("TurretPos", 8); slot >= 0) return slot;
    // The flight spots are numbered after the eight turret slots, so "FlightPos1" gives 8 + 1 = 9.
    if (const int flight = number("FlightPos", 2); flight >= 0) return 8 + flight;
    return -1;
}

std::string TurretChanger::SpotTagAt(Vector2 screenPoint) {
    const Camera* camera = Camera::main;
    if (!camera) return {};
    const Vector3 world = camera->ScreenToWorldPoint(screenPoint);
    const Collider* hit = Physics::OverlapPoint({world.x, world.y}, kSpotLayerMask);
    return hit ? hit->gameObject->tag : std::string();
}

int TurretChanger::ColliderTagSearch() {
    // A press that hits no collider yields an empty tag, which SpotOfTag turns into -1.
    const int result = SpotOfTag(SpotTagAt(Input::PrimaryPosition()));
    Log("RETURN Collider tag = {}", result);
    return result;
}
