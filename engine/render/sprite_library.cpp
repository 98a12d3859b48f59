/*
 * Holds one process-wide sprite atlas behind static functions. Sprites collect in a builder until
 * Build packs them, or Adopt installs a finished atlas instead; from then on registration is
 * refused and Find searches the atlas. The version rises on Build, Adopt and Reset, so a holder of
 * uploaded pages can tell they are out of date.
 */
#include "engine/render/sprite_library.h"

#include <memory>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/raster/atlas_builder.h"

namespace {
struct LibraryState {
    std::unique_ptr<AtlasBuilder> builder = std::make_unique<AtlasBuilder>();
    SpriteAtlas atlas;
    bool built = false;
    uint64_t version = 0;
    std::set<std::string, std::less<>> reportedMissing;
    std::vector<Image::Border> borders;  ///< by sprite id
};
// Created on first call, so sprites can be registered from static initialisers whatever order
// those run in.
LibraryState& State() {
    static LibraryState state;
    return state;
}
}  // namespace

int SpriteLibrary::Register(std::string name, PixelImage image, Vector2 pivot) {
    LibraryState& s = State();
    if (s.built) {
        LogWarning("SpriteLibrary: '{}' registered after the atlas was built; ignored", name);
        return -1;
    }
    return s.builder->Add(std::move(name), std::move(image), pivot);
}

void SpriteLibrary::SetSliceBorder(int id, Image::Border border) {
    LibraryState& s = State();
    if (id < 0) return;
    // Grows to fit the id: setting id 5 on an empty list makes six entries, the others with
    // default borders.
    if (s.borders.size() <= static_cast<std::size_t>(id)) s.borders.resize(static_cast<std::size_t>(id) + 1);
    s.borders[static_cast<std::size_t>(id)] = border;
}

Image::Border SpriteLibrary::SliceBorder(int id) {
    const LibraryState& s = State();
    return id >= 0 && static_cast<std::size_t>(id) < s.borders.size()
               ? s.borders[static_cast<std::size_t>(id)]
               : Image::Border{};
}

void SpriteLibrary::Build() {
    LibraryState& s = State();
    if (s.built) return;
    s.atlas = s.builder->Build();
    // The source images live on in the atlas's pages; the builder's copies are never read again.
    s.builder = std::make_unique<AtlasBuilder>();
    s.built = true;
    ++s.version;
}

bool SpriteLibrary::Adopt(SpriteAtlas atlas, std::vector<Image::Border> borders) {
    LibraryState& s = State();
    // Ids already handed out by the builder would not match the adopted atlas, so a single
    // registration is enough to refuse it.
    if (s.built || s.builder->Count() > 0) return false;
    s.atlas = std::move(atlas);
    s.borders = std::move(borders);
    s.built = true;
    ++s.version;
    return true;
}

void SpriteLibrary::ReleasePixels() {
    State().atlas.ReleasePixels();
}

const std::vector<Image::Border>& SpriteLibrary::SliceBorders() {
    return State().borders;
}

bool SpriteLibrary::IsBuilt() {
    return State().built;
}

int SpriteLibrary::Find(std::string_view name) {
    LibraryState& s = State();
    const int id = s.built ? s.atlas.Find(name) : s.builder->Find(name);
    // The emplace succeeds only the first time a name is missing, so a lookup repeated every frame
    // warns once until Reset.
    if (id < 0 && s.reportedMissing.emplace(name).second) LogWarning("Sprite '{}' not found", name);
    return id;
}

const SpriteAtlas& SpriteLibrary::Atlas() {
    return State().atlas;
}

uint64_t SpriteLibrary::Version() {
    return State().version;
}

void SpriteLibrary::Reset() {
    LibraryState& s = State();
    // The version continues across the reset. Restarting at 0 would let the next Build return to
    // 1, which a reader that last saw 1 would take for the same atlas.
    const uint64_t version = s.version;
    s = LibraryState{};
    s.version = version + 1;
}
