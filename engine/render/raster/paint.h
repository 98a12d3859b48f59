#pragma once
// What fills a shape: one colour, or a two-colour linear or radial gradient.
//
// Gradients mix in premultiplied form, so a fade from a colour to transparent keeps its hue instead of
// passing through grey. Points and radii are in the same space as the shapes being painted.
#include "engine/core/math.h"

/// How a gradient moves from its first colour (t = 0) to its second (t = 1).
enum class GradientEase {
    kLinear,
    kSmooth,   ///< smoothstep: soft at both ends
    kQuadIn,   ///< stays near the first colour, then hurries
    kQuadOut,  ///< leaves the first colour quickly; a glow fading to transparent looks natural
};

class Paint {
  public:
    /// Implicit on purpose: a colour is a solid paint, so `Fill(shape, Color::Hex(...))` reads well.
    Paint(Color color = Color::White()) : from(color), to(color) {}  // NOLINT(google-explicit-constructor)

    /// `fromColor` at `fromPoint`, `toColor` at `toPoint`, constant beyond both ends.
    static Paint Linear(Vector2 fromPoint, Color fromColor, Vector2 toPoint, Color toColor,
                        GradientEase ease = GradientEase::kLinear);
    /// `innerColor` up to `innerRadius` from `center`, `outerColor` from `outerRadius` on.
    static Paint Radial(Vector2 center, float innerRadius, Color innerColor, float outerRadius,
                        Color outerColor, GradientEase ease = GradientEase::kLinear);

    Color At(Vector2 point) const;
    bool IsSolid() const { return kind == Kind::kSolid; }

  private:
    enum class Kind { kSolid, kLinear, kRadial };

    float GradientT(Vector2 point) const;

    Kind kind = Kind::kSolid;
    GradientEase ease = GradientEase::kLinear;
    Color from, to;
    Vector2 start, end;  // linear: the two ends; radial: start is the centre
    float innerRadius = 0, outerRadius = 0;
};

/// Mixes two straight-alpha colours as premultiplied ones; t is clamped to 0..1.
Color MixColors(Color a, Color b, float t);
