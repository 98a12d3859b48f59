/*
 * Makes one template per turret type; each dresses a root as a stretched picture that keeps its
 * proportions and lets presses through.
 */
#include "game/scenes/turret_preview_templates.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/list_art.h"
#include "game/saved/turret_type.h"

namespace TurretPreviewTemplates {
std::vector<Template> All() {
    std::vector<Template> all;
    for (int type = 0; type < TurretType::kCount; ++type) {
        // `type` is captured by value, because the loop variable is gone when the template runs.
        all.push_back([type](GameObject& root) {
            root.name = "TurretPreview" + std::to_string(type);
            root.AddComponent<RectTransform>()->Stretch();
            auto* image = root.AddComponent<Image>();
            image->SetSprite(ListArt::PreviewName(type));
            image->preserveAspect = true;
            image->raycastTarget = false;
        });
    }
    return all;
}
}  // namespace TurretPreviewTemplates
