/*
 * Paints two ring markers on 128 px images and returns them under the names from the header. The
 * dashed one is built from polygons and the solid one from two ring shapes, both about the same
 * centre, so they line up when shown at the same place.
 */
#include "game/art/slot_art.h"

#include <cmath>

#include "engine/render/raster/paint.h"
#include "engine/render/raster/painter.h"

namespace SlotArt {
namespace {
constexpr int kSize = 128;
constexpr Vector2 kCentre{64, 64};

/// Twelve dashes around the centre, each an arc band between the two radii.
PixelImage DashedRing() {
    PixelImage img = ArtKit::Blank(kSize, kSize);
    Painter p(img);
    constexpr int kDashes = 12;
    constexpr float kInner = 44, kOuter = 54;
    // A dash fills 55% of its 30 degree share: 16.5 degrees drawn, then a gap of 13.5.
    constexpr float kDashDegrees = 360.0f / kDashes * 0.55f;
    for (int d = 0; d < kDashes; ++d) {
        const float start = 360.0f / kDashes * static_cast<float>(d);
        std::vector<Vector2> band;
        constexpr int kSteps = 6;
        for (int s = 0; s <= kSteps; ++s)
            band.push_back(kCentre + Mathf::Rotate({kOuter, 0}, start + kDashDegrees * s / kSteps));
        // The inner edge runs backwards so the outline closes as a band; run forwards, its sides
        // would cross.
        for (int s = kSteps; s >= 0; --s)
            band.push_back(kCentre + Mathf::Rotate({kInner, 0}, start + kDashDegrees * s / kSteps));
        p.Fill(Shape::Polygon(std::move(band)), Paint(ArtKit::kPlayerCyan));
    }
    return img;
}

PixelImage SolidRing() {
    PixelImage img = ArtKit::Blank(kSize, kSize);
    Painter p(img);
    p.Fill(Shape::Ring(kCentre, 40, 62), Paint(ArtKit::kPlayerCyan.WithAlpha(0.25f)));
    p.Fill(Shape::Ring(kCentre, 46, 56), Paint(ArtKit::kPlayerCyan));
    return img;
}
}  // namespace

std::vector<ArtKit::NamedImage> DrawAll() {
    std::vector<ArtKit::NamedImage> all;
    all.push_back({kEmptySpot, DashedRing()});
    all.push_back({kSpotCover, SolidRing()});
    return all;
}
}  // namespace SlotArt
