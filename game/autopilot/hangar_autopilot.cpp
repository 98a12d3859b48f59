/*
 * Works through the hangar one step at a time. Update gives reward popups the first turn, then
 * runs the tutorial and the shopper until each reports that it is finished, and last presses the
 * battle and stage buttons itself. Popups and those two buttons share one tap, and popupButton_
 * tells whose press is in progress.
 */
#include "game/autopilot/hangar_autopilot.h"

#include <string>

#include "engine/platform/app_quit.h"
#include "game/autopilot/reward_popups_pilot.h"
#include "game/hangar/home_ui.h"
#include "game/hangar/stage_locks.h"
#include "game/saved/game_data_manager.h"

GameObject* HangarAutopilot::Target() const {
    const HomeUI* home = HomeUI::Instance;
    if (!home) return nullptr;
    if (step == Step::Battle) return home->go_battleBTN.get();
    if (step != Step::Stage || !home->rt_selectGroup) return nullptr;
    const int trophies = GameDataManager::Instance ? GameDataManager::Instance->i_trophy : 0;
    const int stage = StageLocks::HighestOpenStage(trophies);
    return home->rt_selectGroup->gameObject->FindChild("Stage" + std::to_string(stage));
}

// A true result holds back the hangar steps for this frame, also while a popup is busy but offers
// nothing to tap yet.
bool HangarAutopilot::CollectRewards() {
    if (tap_.Lift()) {
        if (GameObject* button = popupButton_.get()) RewardPopupsPilot::Pressed(*button);
        popupButton_ = nullptr;
        return true;
    }
    const RewardPopupsPilot::Next popup = RewardPopupsPilot::NextTap();
    // Each popup's coins are booked once it is done, under its own source.
    if (popupCoins_.pending() && (!popup.busy || popupSource_ != popup.source)) popupCoins_.End();
    if (!popup.busy) return false;
    if (!popupCoins_.pending()) {
        popupSource_ = popup.source;
        popupCoins_.Begin(popup.source);
    }
    if (popup.tap && tap_.PressWhenSettled(*popup.tap)) popupButton_ = popup.tap;
    return true;
}

void HangarAutopilot::Update() {
    if (App::QuitRequested() || step == Step::Done) return;
    // The reward popups cover the hangar: they come first, whatever the pilot was about to do.
    if ((popupButton_ || !tap_.isDown()) && CollectRewards()) return;
    if (step == Step::Tutorial) {
        if (tutorial_.Step()) step = Step::Shop;
        return;
    }
    if (step == Step::Shop) {
        if (shopper_.Step()) step = Step::Battle;
        return;
    }
    // The release is what moves the step on: Battle to Stage, then Stage to Done.
    if (tap_.Lift()) {
        step = step == Step::Battle ? Step::Stage : Step::Done;
        return;
    }
    if (GameObject* target = Target()) tap_.PressWhenSettled(*target);
}
