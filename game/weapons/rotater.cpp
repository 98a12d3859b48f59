/*
 * Adds rotateSpeed times the frame's seconds: 90 over 0.02 s turns 1.8 degrees.
 */
#include "game/weapons/rotater.h"

#include "engine/core/time.h"

void Rotater::Update() {
    Transform& t = transform();
    t.SetLocalRotation(t.localRotation() + rotateSpeed * Time::deltaTime);
}
