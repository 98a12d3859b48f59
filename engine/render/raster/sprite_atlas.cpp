/*
 * Serves sprites and pages by id or name, answering unknown requests with -1 or a shared empty
 * object.
 */
#include "engine/render/raster/sprite_atlas.h"

SpriteAtlas::SpriteAtlas(std::vector<SpriteInfo> sprites_, std::vector<PixelImage> pages_)
    : sprites(std::move(sprites_)), pages(std::move(pages_)) {
    // Reads the member, since the parameter has already been moved from.
    for (size_t i = 0; i < sprites.size(); ++i) idsByName.emplace(sprites[i].name, static_cast<int>(i));
}

int SpriteAtlas::Find(std::string_view name) const {
    auto it = idsByName.find(name);
    return it == idsByName.end() ? -1 : it->second;
}

const SpriteInfo& SpriteAtlas::Info(int id) const {
    // Static, so the returned reference stays valid after the call.
    static const SpriteInfo kMissing;
    if (id < 0 || id >= SpriteCount()) return kMissing;
    return sprites[static_cast<size_t>(id)];
}

const PixelImage& SpriteAtlas::Page(int index) const {
    static const PixelImage kNoPage;
    if (index < 0 || index >= PageCount()) return kNoPage;
    return pages[static_cast<size_t>(index)];
}

void SpriteAtlas::ReleasePixels() {
    // Replacing elements in place keeps each sprite's page index in range.
    for (PixelImage& page : pages) page = PixelImage();
}
