/*
 * Sets up a battle scene when it is enabled, then closes the arena's walls frame by frame. With a
 * player object it picks the background, activates the main parts, mounts the equipped turrets and
 * starts BoundarySetting; without one it sets a fixed smaller arena and counts the game as started
 * at once. Instance is set before all this, so parts that wake during the set-up can already reach
 * the manager.
 */
#include "game/battle/in_game_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/battle/battle_data.h"
#include "game/weapons/turret_index.h"

void InGameManager::OnEnable() {
    Instance = this;
    if (go_player) {
        BGSet();
        ObjectLoadOrder();
        f_xLimit = 20;
        f_yLimit = 20;
        f_minXLimt = 3;
        f_minYLimt = 5;
        StartRoutine(BoundarySetting());
    } else {
        f_xLimit = 10;
        f_yLimit = 10;
        f_minXLimt = 3;
        f_minYLimt = 5;
        isGameStart = true;
    }
}

void InGameManager::OnDestroy() {
    // Another manager may have taken Instance by now, and its pointer must stay.
    if (Instance == this) Instance = nullptr;
}

void InGameManager::BGSet() {
    if (goBgList.empty() || !goBgList[0]) return;
    for (auto& bg : goBgList)
        if (bg) bg->SetActive(false);
    const int stage = BattleData::SelectedStage();
    // In a list of five, stage 7 gives entry 4 and stage 0 gives entry 0.
    const int count = static_cast<int>(goBgList.size());
    // A stage outside the list still gets a background: the nearest one.
    const int entry = std::clamp(stage - 1, 0, count - 1);
    if (entry != stage - 1) LogWarning("Stage {} has no background; showing stage {}'s", stage, entry + 1);
    if (goBgList[entry]) goBgList[entry]->SetActive(true);
}

void InGameManager::ObjectLoadOrder() {
    // The list order is the activation order, and the turrets follow once the player object is
    // active.
    for (Ref<GameObject>* part : {&go_player, &go_enemyManager, &go_ingameUIMgr, &go_poolMgr})
        if (*part) (*part)->SetActive(true);
    TurretSpawn();
}

void InGameManager::TurretSpawn() {
    // Removes the turrets of an earlier call first, so a repeated call does not mount a second
    // set.
    ListInit();
    for (int i = 0; i < static_cast<int>(tr_spot.size()); ++i) {
        const int entry = BattleData::EquippedEntry(i);
        // -1 marks a slot with nothing equipped, which is normal and gets no warning, unlike the
        // two cases below.
        if (entry == -1) continue;
        const int type = BattleData::EquippedType(i);
        if (type < 0 || type >= static_cast<int>(goTurretTemplates.size()) || !goTurretTemplates[type]) {
            LogWarning("Slot {}: turret type {} has no template; the slot stays empty", i, type);
            continue;
        }
        if (!tr_spot[i]) {
            LogWarning("Slot {}: the ship has no spot for it; the slot stays empty", i);
            continue;
        }
        // The index is set before the copy activates, so the turret's own start-up already sees its slot.
        GameObject* turret = Instantiate(goTurretTemplates[type], tr_spot[i].get(), [&](GameObject& root) {
            TurretIndex* index = root.GetComponent<TurretIndex>();
            if (!index) index = root.AddComponent<TurretIndex>();
            // The two indices differ: entry is the equipped item's, i is the slot on the ship.
            index->i_myIndex = entry;
            index->i_myEquippedIndex = i;
            root.transform.localPosition = {0, 0, 0};
            root.transform.localScale = {1, 1, 1};
            root.transform.SetLocalRotation(0);
        });
        list_goTurret.push_back(turret);
    }
}

void InGameManager::ListInit() {
    for (auto& turret : list_goTurret) Destroy(turret.get());
    list_goTurret.clear();
}

Routine InGameManager::BoundarySetting() {
    isGameStart = false;
    // The walls move during the countdown too, since nothing here waits for isGameStart. At 0.15
    // units a second y needs 15 / 0.15 = 100 s and x 17 / 0.15, about 113 s, so the axes stop
    // separately. The last step can carry a limit past its minimum by less than one step.
    for (;;) {
        const float step = Time::deltaTime * kShrinkSpeed;
        if (f_xLimit > f_minXLimt) {
            f_xLimit -= step;
            if (tr_Xlimit) tr_Xlimit->transform.SetPosition({f_xLimit, 0, 0});
            if (tr_NegXlimit) tr_NegXlimit->transform.SetPosition({-f_xLimit, 0, 0});
        }
        if (f_yLimit > f_minYLimt) {
            f_yLimit -= step;
            if (tr_Ylimit) tr_Ylimit->transform.SetPosition({0, f_yLimit, 0});
            if (tr_NegYlimit) tr_NegYlimit->transform.SetPosition({0, -f_yLimit, 0});
        }
        if (f_xLimit <= f_minXLimt && f_yLimit <= f_minYLimt) co_return;
        co_await NextFrame{};
    }
}
