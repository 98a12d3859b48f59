#pragma once
// Which parts of the sprite atlas's pages are wholly transparent, in blocks of 8 x 8 texels, so a
// big quad can leave out the parts of itself that would draw nothing (most of a thin ring, say).
// Worked out for a page the first time it is asked about, again after the atlas is rebuilt.
#include <cstdint>
#include <vector>

namespace ClearRegions {
/// True when every texel that sampling the page between (u0, v0) and (u1, v1) (texture
/// coordinates, any order) can reach, with a texel of margin for filtering, is fully transparent.
bool IsClear(int page, float u0, float v0, float u1, float v1);
/// Works out every page now, so the answers stay known after the pages' pixels are freed.
void Prepare();
}  // namespace ClearRegions
