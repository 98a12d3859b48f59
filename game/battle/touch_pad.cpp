/*
 * Gives the drag pad the current ship's transform, or null without a ship or during a stun.
 */
#include "game/battle/touch_pad.h"

#include "game/battle/player_move_manager.h"

void TouchPad::TakeTarget() {
    moveTarget = PlayerMoveManager::Instance;
}

Transform* TouchPad::MovableTarget() {
    PlayerMoveManager* ship = moveTarget.get();
    return ship && !ship->isEMPHitted ? &ship->transform() : nullptr;
}
