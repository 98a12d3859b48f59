#pragma once
// The weapon kind a turret or an assist weapon is (turret type 0..9, or the assist), carried on its
// root so that any part of it (a beam, a blade, a muzzle) can tell which kind dealt a hit.
#include "engine/core/component.h"
#include "game/saved/turret_type.h"

class WeaponKind : public Component {
  public:
    static constexpr int kAssist = TurretType::kCount;  ///< after the ten turret types
    static constexpr int kUnknown = -1;

    int type = kUnknown;

    /// The kind of `o` or of its nearest ancestor that carries one; kUnknown when none does.
    static int Of(const GameObject& o) {
        for (const GameObject* at = &o; at; at = at->parent())
            if (const WeaponKind* kind = at->GetComponent<WeaponKind>()) return kind->type;
        return kUnknown;
    }
};
