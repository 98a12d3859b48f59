#pragma once
// A copy of a turret type's preview picture (TurretButtonManager::img_turret_button) placed in a
// holder: stretched over it with a one-unit overhang, at `anchoredPosition`, scale 1, active.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

class Image;

namespace TurretPreview {
/// Returns the copy, or null (logged) when there is no holder, no list manager or no picture for the type.
GameObject* AddTo(Image* holder, int turretType, Vector2 anchoredPosition);
}  // namespace TurretPreview
