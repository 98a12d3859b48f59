#pragma once
// Text on the canvas (or in the world, through WorldLabel). The rendered texture is cached and
// rebuilt only when text, size or style change.
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };
enum class FontStyle { Normal, Bold, Strikethrough };

class Label : public Graphic {
  public:
    std::string text;
    float fontSize = 40;  ///< canvas units
    TextAlign alignment = TextAlign::Center;
    TextVAlign verticalAlignment = TextVAlign::Middle;
    FontStyle fontStyle = FontStyle::Normal;
    Label() { raycastTarget = false; }

    /// Every enabled label, in enable order (the renderer draws those outside a canvas in the world).
    static const std::vector<const Label*>& All();
    void OnEnable() override;
    void OnDisable() override;
};
