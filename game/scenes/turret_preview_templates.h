#pragma once
// The hangar's preview picture of each turret kind, in type order: an image of the battle turret's art,
// display only (no weapon, no collider), stretched over whatever holds it.
#include <vector>

#include "engine/core/game_object.h"

namespace TurretPreviewTemplates {
std::vector<Template> All();
}  // namespace TurretPreviewTemplates
