/*
 * Keeps one selected ship slot in i_coverIndex and makes the cover, the model's turn and the cards
 * follow it. A press updates the index first and then runs CoverSelectedMove, while activation and
 * equipping go through CoverSelectedOnFirstTime, which picks an empty slot itself.
 */
#include "game/hangar/turrret_change_tap_ui.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/hangar/turret_button_manager.h"
#include "game/hangar/turret_changer.h"
#include "game/saved/player_data_manager.h"

namespace {
/// Ring slots turn 60 degrees apart, so each comes to where slot 0 sits; fore and aft need no turn.
constexpr std::array<float, 8> kAngles{0, 60, 120, 180, 240, 300, 0, 0};
}  // namespace

float TurrretChangeTapUI::AngleOf(int slot) {
    return slot >= 0 && slot < static_cast<int>(kAngles.size()) ? kAngles[static_cast<std::size_t>(slot)] : 0;
}

void TurrretChangeTapUI::OnEnable() {
    Instance = this;
    CoverSelectedOnFirstTime();
}

void TurrretChangeTapUI::OnDisable() {
    CoverOffAll();
}

void TurrretChangeTapUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TurrretChangeTapUI::CardsUpdate() {
    if (TurretButtonManager::Instance) TurretButtonManager::Instance->ButtonsUpdate();
}

void TurrretChangeTapUI::CoverOffAll() {
    for (Ref<GameObject>& cover : go_cover_selected)
        if (GameObject* o = cover.get()) o->SetActive(false);
}

void TurrretChangeTapUI::CoverSelectedOnFirstTime() {
    CoverOffAll();
    const PlayerDataManager* player = PlayerDataManager::Instance;
    int empty = -1;
    if (player) {
        const auto& types = player->i_player_turret_equipped_index;
        // The shorter of the two lists sets the limit, so the index found is valid for both the
        // types and the covers.
        const int slots = static_cast<int>(std::min(types.size(), go_cover_selected.size()));
        // Counts down, so with slots 2 and 5 empty the choice is 5.
        for (int s = slots - 1; s >= 0; --s) {
            if (types[static_cast<std::size_t>(s)] == TurretType::kNone) {
                empty = s;
                break;
            }
        }
    }
    // The covers are already hidden here, so a full ship shows none until the next press;
    // i_coverIndex keeps its old slot.
    if (empty < 0) {
        CardsUpdate();
        return;
    }
    if (GameObject* cover = go_cover_selected[static_cast<std::size_t>(empty)].get()) cover->SetActive(true);
    i_coverIndex = empty;
    CardsUpdate();
    PlayerRotater();
}

void TurrretChangeTapUI::CoverSelectedMove() {
    if (i_coverIndex == -1) CoverSelectedOnFirstTime();
    CoverOffAll();
    // An index outside the list leaves all covers off.
    if (i_coverIndex >= 0 && i_coverIndex < static_cast<int>(go_cover_selected.size()))
        if (GameObject* cover = go_cover_selected[static_cast<std::size_t>(i_coverIndex)].get())
            cover->SetActive(true);
    PlayerRotater();
    CardsUpdate();
}

void TurrretChangeTapUI::PlayerRotater() {
    GameObject* holder = tr_rotPlayer.get();
    if (!holder) return;
    // Ends a turn still in progress, so two tweens never pull the model towards different angles.
    // The target is absolute: slot 2 means 120 degrees wherever the model stands now.
    Tweens::Kill(holder);
    Tweens::LocalRotate(holder->transform, AngleOf(i_coverIndex), kTurnSeconds);
}

void TurrretChangeTapUI::ColliderTagSearch() {
    const std::string tag = TurretChanger::SpotTagAt(Input::PrimaryPosition());
    const int spot = TurretChanger::SpotOfTag(tag);
    Log("RETURN Collider tag = {}", spot);
    // The flight spots, 8 and 9, and a miss, -1, leave the selection as it was.
    if (spot >= 0 && spot < 8) i_coverIndex = spot;
}

void TurrretChangeTapUI::LateUpdate() {
    // Works once per press, in the frame it begins; holding the pointer down does not repeat it.
    if (!Input::PrimaryDownThisFrame()) return;
    // A press that some UI element took (a popup's button over the ship, a dimmer) is not a tap on
    // the ship; the cover and the cards are refreshed all the same.
    if (!EventSystem::Raycast(Input::PrimaryPosition())) ColliderTagSearch();
    CoverSelectedMove();
}
