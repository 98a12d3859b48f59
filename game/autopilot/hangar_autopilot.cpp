#include "game/autopilot/hangar_autopilot.h"

#include <string>

#include "engine/platform/app_quit.h"
#include "engine/ui/input.h"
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

void HangarAutopilot::Update() {
    if (App::QuitRequested() || step == Step::Done) return;
    if (step == Step::Tutorial) {
        if (tutorial_.Step()) step = Step::Shop;
        return;
    }
    if (step == Step::Shop) {
        if (shopper_.Step()) step = Step::Battle;
        return;
    }
    if (isTapDown_) {
        Input::Push({PointerPhase::Up, kPointerId, tapAt_});
        isTapDown_ = false;
        step = step == Step::Battle ? Step::Stage : Step::Done;
        settle_.Restart();
        return;
    }
    GameObject* target = Target();
    if (!target || !settle_.Ready(*target, tapAt_)) return;
    Input::Push({PointerPhase::Down, kPointerId, tapAt_});
    isTapDown_ = true;
}
