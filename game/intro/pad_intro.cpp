/*
 * Gives the drag pad the demonstration ship to move, or nothing without one.
 */
#include "game/intro/pad_intro.h"

#include "game/intro/intro_player_move.h"

void PadIntro::TakeTarget() {
    moveTarget = IntroPlayerMove::Instance;
}

Transform* PadIntro::MovableTarget() {
    IntroPlayerMove* ship = moveTarget.get();
    return ship ? &ship->transform() : nullptr;
}
