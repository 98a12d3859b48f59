#pragma once
// The named sprites of the game: procedural images registered at start-up (engine shapes first,
// then the game's art), packed into one atlas once, then looked up by name. Ids are stable from
// registration on, so a sprite may be looked up before the atlas is built.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/raster/pixel_image.h"
#include "engine/render/raster/sprite_atlas.h"
#include "engine/ui/image.h"

class SpriteLibrary {
  public:
    /// Adds a sprite before Build; returns its id, or -1 (logged) for a taken name, an unusable image
    /// or a call after the atlas was built.
    static int Register(std::string name, PixelImage image, Vector2 pivot = {0.5f, 0.5f});
    /// The nine-slice margins a sprite is drawn with by default (Image::SetSprite copies them); ignored
    /// for an unknown id.
    static void SetSliceBorder(int id, Image::Border border);
    /// The sprite's default margins; all zero when it has none.
    static Image::Border SliceBorder(int id);
    /// Packs every registered sprite into the atlas. Later calls do nothing.
    static void Build();
    /// Takes an atlas packed earlier (read back from a cache) with the slice margins by sprite id, in
    /// place of registering and packing; false, changing nothing, once an atlas is built or while
    /// sprites wait to be packed.
    static bool Adopt(SpriteAtlas atlas, std::vector<Image::Border> borders);
    /// Frees the pages' pixels (their sprites stay known) once the only renderer has uploaded them,
    /// so the art is not held twice. Nothing that reads the pages may run afterwards: the atlas
    /// cache is written before, and a renderer made later would upload empty pages.
    static void ReleasePixels();
    /// Every sprite's default margins, by id (shorter than the sprite count when the last have none).
    static const std::vector<Image::Border>& SliceBorders();
    static bool IsBuilt();
    /// The sprite's id, or -1 with one log line per missing name.
    static int Find(std::string_view name);
    /// The built atlas (empty before Build).
    static const SpriteAtlas& Atlas();
    /// Bumped on every build, so a renderer knows when to upload the pages again.
    static uint64_t Version();
    /// Forgets every sprite (tests).
    static void Reset();
};

/// The engine's own shapes, all white so colour tints them: "white" (solid), "circle", "ring",
/// "soft_circle" (a glow), "rounded_box", "rounded_box_outline", "triangle" (pointing right, the
/// forward direction), "hexagon", "diamond", "star", "beam" (pivot at its base).
void RegisterBuiltInSprites();
