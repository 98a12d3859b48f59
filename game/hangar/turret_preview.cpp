/*
 * Clones a turret type's picture from the hangar's list manager into a card's holder. It therefore
 * needs a living TurretButtonManager, and a type without a picture is refused before anything is
 * created.
 */
#include "game/hangar/turret_preview.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/hangar/turret_button_manager.h"

namespace TurretPreview {
GameObject* AddTo(Image* holder, int turretType, Vector2 anchoredPosition) {
    const TurretButtonManager* lists = TurretButtonManager::Instance;
    if (!holder || !lists) return nullptr;
    if (turretType < 0 || static_cast<size_t>(turretType) >= lists->img_turret_button.size()) {
        LogWarning("Turret preview: no picture for turret type {}", turretType);
        return nullptr;
    }
    GameObject* copy = Instantiate(lists->img_turret_button[static_cast<size_t>(turretType)],
                                   holder->gameObject, [&](GameObject& o) {
                                       auto* rt = o.GetComponent<RectTransform>();
                                       // The layout below needs a rect, so a template without one
                                       // is given one.
                                       if (!rt) rt = o.AddComponent<RectTransform>();
                                       rt->anchorMin = {0, 0};
                                       rt->anchorMax = {1, 1};
                                       // With anchors at opposite corners this is added to the
                                       // holder's size: a 100 by 80 holder gets a 101 by 81
                                       // picture.
                                       rt->sizeDelta = {1, 1};
                                       rt->anchoredPosition = anchoredPosition;
                                       o.transform.localScale = {1, 1, 1};
                                   });
    copy->SetActive(true);
    return copy;
}
}  // namespace TurretPreview
