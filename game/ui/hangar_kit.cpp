/*
 * Builds the hangar's button from a tinted UiKit face, then lays an optional icon and a bold
 * caption over it. Without an icon the caption is centred on the face.
 */
#include "game/ui/hangar_kit.h"

#include <utility>

#include "engine/ui/label.h"
#include "game/ui/kit_sprites.h"
#include "game/ui/ui_kit.h"

namespace HangarKit {
RectTransform* CaptionButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                             Vector2 size, const std::string& caption, Color colour,
                             std::function<void()> onClick, const char* icon, Color captionColour,
                             bool active) {
    RectTransform* rt = UiKit::ButtonFace(name, parent, anchor, position, size, KitSprites::kButton, colour,
                                          std::move(onClick), active);
    constexpr float kFont = 48, kIcon = 60, kGap = 16;
    float captionX = 0;
    if (icon) {
        // The caption's width is estimated from its length: close enough to centre the pair.
        const float textWidth = caption.empty() ? 0 : 0.7f * kFont * static_cast<float>(caption.size());
        const float gap = caption.empty() ? 0 : kGap;
        // Icon, gap and text are centred as one block. For "SELL" the text is taken as 0.7 × 48 ×
        // 4 = 134.4 wide, so left is -105.2, the icon's centre -75.2 and the caption's centre 38.
        // With an empty caption the icon lands at 0.
        const float left = -(kIcon + gap + textWidth) / 2;
        UiKit::Icon(name + "Icon", rt->gameObject, icon, {left + kIcon / 2, 0}, {kIcon, kIcon},
                    captionColour);
        captionX = left + kIcon + gap + textWidth / 2;
    }
    if (!caption.empty()) {
        Label* text =
            UiKit::Text(name + "Caption", rt->gameObject, {captionX, 0}, size, kFont, caption, captionColour);
        text->fontStyle = FontStyle::Bold;
    }
    return rt;
}
}  // namespace HangarKit
