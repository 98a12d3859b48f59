/*
 * Packs rectangles against a profile of segments that run left to right without gaps and together
 * span the page. Insert tries each segment's left end, asks RestingDepth how deep the rectangle
 * would sit there and passes the best spot to Place, which updates the profile. A refused
 * rectangle changes nothing, so smaller ones can still be tried.
 */
#include "engine/render/raster/skyline_packer.h"

#include <algorithm>

SkylinePacker::SkylinePacker(int width, int height) : pageWidth(width), pageHeight(height) {
    skyline.push_back({0, 0, width});
}

int SkylinePacker::RestingDepth(size_t index, int width) const {
    int x = skyline[index].x;
    if (x + width > pageWidth) return -1;
    int depth = 0;
    // The rectangle must clear the deepest segment under its whole width; shallower space beneath
    // it is lost.
    for (size_t i = index; i < skyline.size() && skyline[i].x < x + width; ++i)
        depth = std::max(depth, skyline[i].y);
    return depth;
}

std::optional<PixelRect> SkylinePacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > pageWidth || height > pageHeight) return std::nullopt;
    size_t bestIndex = 0;
    int bestBottom = -1, bestX = 0, bestDepth = 0;
    for (size_t i = 0; i < skyline.size(); ++i) {
        int depth = RestingDepth(i, width);
        if (depth < 0 || depth + height > pageHeight) continue;
        int bottom = depth + height;
        if (bestBottom < 0 || bottom < bestBottom || (bottom == bestBottom && skyline[i].x < bestX)) {
            bestIndex = i;
            bestBottom = bottom;
            bestX = skyline[i].x;
            bestDepth = depth;
        }
    }
    if (bestBottom < 0) return std::nullopt;
    PixelRect rect{bestX, bestDepth, width, height};
    Place(bestIndex, rect);
    usedWidth = std::max(usedWidth, rect.Right());
    usedHeight = std::max(usedHeight, rect.Bottom());
    return rect;
}

void SkylinePacker::Place(size_t index, PixelRect rect) {
    // Goes in before the segment whose left end it shares, keeping the list sorted by x.
    skyline.insert(skyline.begin() + static_cast<std::ptrdiff_t>(index), {rect.x, rect.Bottom(), rect.width});
    // Trim or drop the segments the new one now covers.
    size_t i = index + 1;
    while (i < skyline.size()) {
        Segment& s = skyline[i];
        // After placing [0, 10), a segment [0, 6) is dropped, while [6, 14) has 4 covered and
        // becomes [10, 14).
        int covered = rect.Right() - s.x;
        if (covered <= 0) break;
        if (covered < s.width) {
            s.x += covered;
            s.width -= covered;
            break;
        }
        skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Join neighbours at the same depth so the list stays short.
    for (size_t j = 0; j + 1 < skyline.size();) {
        if (skyline[j].y == skyline[j + 1].y) {
            skyline[j].width += skyline[j + 1].width;
            skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(j + 1));
        } else {
            ++j;
        }
    }
}
