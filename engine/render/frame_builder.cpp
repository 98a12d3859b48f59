/*
 * Turns the scene into quads and fans for a RenderBatch. Build first adds the world as the main
 * camera sees it, then, when asked, the canvas items on top. AddWorld stores the camera's centre,
 * scale and background in members that the other world methods read, so it must run before them.
 * It culls and sorts sprites and particle systems, then adds world labels last. UI items arrive
 * with their corners already in screen pixels and do not use the camera members.
 */
#include "engine/render/frame_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/fx/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace {

// Added to a system's index to form its sort serial, which puts it after every sprite serial below
// 2^62 at the same sorting order.
constexpr uint64_t kParticleSerialBase = uint64_t{1} << 62;

UvRect FullUv(const SpriteInfo& info) {
    return {info.u0, info.v0, info.u1, info.v1};
}

/// Where a ray from the centre of the square [-1, 1]^2 at `degrees` leaves it.
Vector2 RayToSquareEdge(float degrees) {
    // The larger component is stretched to 1, which puts the point on an edge. At 45 degrees both
    // are about 0.707, so t is about 1.414 and the result is the corner (1, 1). The larger one is
    // never below about 0.707, so the division holds.
    const float dx = std::cos(degrees * kDeg2Rad), dy = std::sin(degrees * kDeg2Rad);
    const float t = 1.0f / std::max(std::abs(dx), std::abs(dy));
    return {dx * t, dy * t};
}

// The share of the spare length that goes before the text. AddUiLabel passes box size minus text
// size, which is negative for text too big for its box: centred text then sticks out equally at
// both ends.
float AlignOffset(float free, TextAlign a) {
    return a == TextAlign::Left ? 0 : a == TextAlign::Center ? free * 0.5f : free;
}
float VAlignOffset(float free, TextVAlign a) {
    return a == TextVAlign::Bottom ? 0 : a == TextVAlign::Middle ? free * 0.5f : free;
}

// The sign test on x keeps out text turned by 180 degrees, whose axis is level too.
bool IsAxisAligned(Vector2 xAxis) {
    return std::abs(xAxis.y) < 1e-4f && xAxis.x > 0;
}

}  // namespace

// Valid only once AddWorld has set the centre and scale for this frame. There is no rotation term:
// a turned camera does not turn the view.
Vector2 FrameBuilder::WorldToScreen(Vector2 world) const {
    return screenCentre_ + (world - cameraCentre_) * pixelsPerUnit_;
}

void FrameBuilder::Build(RenderBatch& batch, ITextSource* text, bool includeUi) {
    batch.Begin(Screen::height, Screen::width);
    AddWorld(batch, text);
    if (!includeUi) return;
    // ui_ is a member filled again for each frame with UI; without UI it is neither refreshed nor
    // read.
    UiDrawList::Build(ui_);
    AddUiItems(batch, ui_, text);
}

void FrameBuilder::AddWorld(RenderBatch& batch, ITextSource* text) {
    const Camera* camera = Camera::main;
    // Without a usable camera the world adds nothing, but Build still goes on to the UI. The size
    // test also keeps the scale below from dividing by zero.
    if (!camera || !camera->isActiveAndEnabled() || camera->orthographicSize <= 0) return;
    cameraCentre_ = camera->transform().position();
    pixelsPerUnit_ = static_cast<float>(Screen::height) / (2 * camera->orthographicSize);
    screenCentre_ = {Screen::width * 0.5f, Screen::height * 0.5f};
    background_ = camera->backgroundColor;
    batch.SetClip(false);

    world_.clear();
    for (const SpriteRenderer* r : RenderList::Sprites()) {
        // The cheap tests come first, so hidden sprites never reach the transform work in Place.
        if (r->sprite < 0 || r->color.a <= 0 || !r->isActiveAndEnabled()) continue;
        WorldEntry entry{r->sortingOrder, r->creationSerial(), r, nullptr, {}, {}, 0};
        // Place fills in the entry's position, scale and rotation as it culls, so AddSprite need
        // not ask the transform again.
        if (Place(*r, entry)) world_.push_back(entry);
    }
    // Particle systems have no creation serial: at equal sorting order they draw above sprites, in
    // the order they were enabled.
    const auto& systems = ParticleSystem::All();
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (systems[i]->aliveCount() > 0 && systems[i]->isActiveAndEnabled())
            world_.push_back(
                {systems[i]->sortingOrder, kParticleSerialBase + i, nullptr, systems[i], {}, {}, 0});
    // Sorts back to front. std::sort does not keep equal elements in order, so the serial decides
    // ties; without it, overlapping sprites of equal order could swap places between frames.
    std::sort(world_.begin(), world_.end(), [](const WorldEntry& a, const WorldEntry& b) {
        return a.order != b.order ? a.order < b.order : a.serial < b.serial;
    });
    // Only the front entry of the sorted list has nothing of the world beneath it, so AddSprite is
    // told when it has that one: the test for a covered background depends on it.
    for (const WorldEntry& e : world_) {
        if (e.sprite)
            AddSprite(batch, e, &e == world_.data());
        else
            AddParticles(batch, *e.particles);
    }

    if (!text) return;
    // World labels are added after the sorted entries, so they draw above all sprites and
    // particles, whatever the sorting orders.
    for (const Label* label : Label::All()) {
        if (!label->isActiveAndEnabled() || label->text.empty() || label->color.a <= 0) continue;
        if (label->gameObject->GetComponentInParent<Canvas>()) continue;  // its canvas draws it
        // Leaves out the object's own scale, which stretches the quad instead, so scaling an
        // object does not change the text size asked for. A font size of 0.4 at 108 pixels per
        // unit gives 43.
        const int pixelSize = static_cast<int>(std::lround(label->fontSize * pixelsPerUnit_));
        if (pixelSize < 1) continue;
        const TextImage image = text->Prepare(*label, pixelSize);
        if (image.texture < 0) continue;
        const Transform& t = label->transform();
        // The x scale serves both directions, and its sign is dropped so that a mirrored object
        // does not mirror its text.
        const float scale = std::abs(t.lossyScale().x);
        const Vector2 xAxis = Mathf::Rotate({1, 0}, t.rotation()),
                      yAxis = Mathf::Rotate({0, 1}, t.rotation());
        const float w = image.width * scale, h = image.height * scale;
        // The object's position is the text's anchor point: its alignment says which part sits there.
        const Vector2 anchor = WorldToScreen(t.position());
        // The offsets are measured along the text's own axes, so rotated text still turns about
        // its anchor. Centred text 200 pixels wide starts 100 pixels back along its x axis.
        const Vector2 origin = anchor - xAxis * AlignOffset(w, label->alignment) -
                               yAxis * VAlignOffset(h, label->verticalAlignment);
        AddText(batch, image, origin, xAxis, yAxis, scale, label->color);
    }
}

// Returns false for a sprite with no atlas page or out of view. It needs pixelsPerUnit_ and
// cameraCentre_, so AddWorld sets them before its loop.
bool FrameBuilder::Place(const SpriteRenderer& r, WorldEntry& entry) const {
    const SpriteInfo& info = SpriteLibrary::Atlas().Info(r.sprite);
    if (info.page < 0) return false;
    const Transform& t = r.transform();
    const Vector3 scale = t.lossyScale();
    entry.position = t.position();
    entry.scale = {scale.x, scale.y};
    entry.rotation = t.rotation();
    // However it turns about its pivot, the sprite stays within this distance of its position.
    const Vector2 pivot = r.useSpritePivot ? info.pivot : r.pivot;
    // The distance from the pivot to the farther side, per axis: half the size for a centred
    // pivot, the whole size for one on an edge. A 4 by 3 sprite with a centred pivot gives 2 and
    // 1.5, so a reach of 2.5.
    const float reachX = std::abs(r.size.x * scale.x) * std::max(std::abs(pivot.x), std::abs(1 - pivot.x));
    const float reachY = std::abs(r.size.y * scale.y) * std::max(std::abs(pivot.y), std::abs(1 - pivot.y));
    const float reach = std::sqrt(reachX * reachX + reachY * reachY);
    const float halfW = Screen::width * 0.5f / pixelsPerUnit_, halfH = Screen::height * 0.5f / pixelsPerUnit_;
    const float margin = RenderBatch::kClipMargin / pixelsPerUnit_;
    // Tests the circle's bounding square against the view, widened by the batch's clip margin. It
    // may let through a sprite that turns out not to show, but does not drop one that does.
    return std::abs(entry.position.x - cameraCentre_.x) <= halfW + reach + margin &&
           std::abs(entry.position.y - cameraCentre_.y) <= halfH + reach + margin;
}

// Picks one of three ways: baked tiles, plain tiles or a single quad. The tile methods get the
// scale apart from the size, because they lay out tiles in the sprite's unscaled units.
void FrameBuilder::AddSprite(RenderBatch& batch, const WorldEntry& entry, bool first) {
    const SpriteRenderer& r = *entry.sprite;
    const SpriteInfo& info = SpriteLibrary::Atlas().Info(r.sprite);
    const Vector2 scale = entry.scale;
    const Vector2 size{r.size.x * scale.x, r.size.y * scale.y};
    const Vector2 pivot = r.useSpritePivot ? info.pivot : r.pivot;
    const Vector2 position = entry.position;
    const float rotation = entry.rotation;
    const float c = std::cos(rotation * kDeg2Rad), s = std::sin(rotation * kDeg2Rad);
    if (r.tileSize.x > 0 && r.tileSize.y > 0) {
        // Baked tiles are drawn upright, hence the exact test for zero rotation. When baking is
        // declined, the same sprite falls through to ordinary tiles.
        if (r.bakedBackdrop && rotation == 0 && AddBakedTiles(batch, r, scale, position, pivot, first))
            return;
        AddTiles(batch, r, info, scale, position, c, s, pivot, r.color);
        return;
    }
    // Corners relative to the pivot, from bottom-left through bottom-right and top-right to
    // top-left, the order used for each quad here. A size of (2, 4) with pivot (0.5, 0) gives (-1,
    // 0), (1, 0), (1, 4) and (-1, 4).
    const Vector2 local[4] = {{-pivot.x * size.x, -pivot.y * size.y},
                              {(1 - pivot.x) * size.x, -pivot.y * size.y},
                              {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y},
                              {-pivot.x * size.x, (1 - pivot.y) * size.y}};
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vector2 world{position.x + local[i].x * c - local[i].y * s,
                            position.y + local[i].x * s + local[i].y * c};
        corners[i] = WorldToScreen(world);
    }
    batch.Quad(info.page, corners, FullUv(info), r.color);
}

// Draws the tiles from a picture made at their exact pixel size with tint and background already
// in it. Returns false, having added nothing, when that does not suit, and the caller then tiles
// the plain sprite.
bool FrameBuilder::AddBakedTiles(RenderBatch& batch, const SpriteRenderer& r, Vector2 scale, Vector2 position,
                                 Vector2 pivot, bool first) {
    constexpr int kMaxBakedSide = 2048;
    // Mirrored sprites are declined, so the sizes below are positive and `low` really is the lower
    // corner.
    if (scale.x <= 0 || scale.y <= 0) return false;
    // One tile's size in screen pixels: 1.28 units at scale 1 and 100 pixels per unit makes 128. A
    // zoom or resize changes it, and with it the picture requested.
    const int width = static_cast<int>(std::lround(r.tileSize.x * scale.x * pixelsPerUnit_));
    const int height = static_cast<int>(std::lround(r.tileSize.y * scale.y * pixelsPerUnit_));
    if (width < 1 || height < 1 || width > kMaxBakedSide || height > kMaxBakedSide) return false;
    SpriteInfo baked;
    baked.page = batch.Baked({r.sprite, r.color, background_, width, height});
    // The baked picture holds just this one tile, so the texture coordinates span all of it.
    baked.u0 = 0, baked.v0 = 0, baked.u1 = 1, baked.v1 = 1;
    AddTiles(batch, r, baked, scale, position, 1, 0, pivot, Color::White());  // the tint is baked in
    // Drawn first and reaching past every edge of the view, the opaque tiles hide the background.
    const Vector2 low{position.x - pivot.x * r.size.x * scale.x, position.y - pivot.y * r.size.y * scale.y};
    const Vector2 high{low.x + r.size.x * scale.x, low.y + r.size.y * scale.y};
    const float halfW = Screen::width * 0.5f / pixelsPerUnit_, halfH = Screen::height * 0.5f / pixelsPerUnit_;
    if (first && low.x <= cameraCentre_.x - halfW && low.y <= cameraCentre_.y - halfH &&
        high.x >= cameraCentre_.x + halfW && high.y >= cameraCentre_.y + halfH)
        batch.backgroundCovered = true;
    return true;
}

// Works backwards from the view to find which tiles it touches, then adds only those. c and s are
// the cosine and sine of the sprite's rotation. The colour is passed in because baked tiles
// already carry the sprite's own.
void FrameBuilder::AddTiles(RenderBatch& batch, const SpriteRenderer& r, const SpriteInfo& info,
                            Vector2 scale, Vector2 position, float c, float s, Vector2 pivot, Color color) {
    // The inverse mapping below divides by both scales and by the pixels per unit.
    if (scale.x == 0 || scale.y == 0 || pixelsPerUnit_ <= 0) return;
    // The sprite's rectangle in its own unscaled units, bottom-left at the origin.
    const Vector2 corner{-pivot.x * r.size.x, -pivot.y * r.size.y};
    auto toWorld = [&](Vector2 local) {
        const Vector2 p{(corner.x + local.x) * scale.x, (corner.y + local.y) * scale.y};
        return Vector2{position.x + p.x * c - p.y * s, position.y + p.x * s + p.y * c};
    };
    // The view's corners in those units bound the tiles worth drawing.
    const float halfW = Screen::width * 0.5f / pixelsPerUnit_, halfH = Screen::height * 0.5f / pixelsPerUnit_;
    // The bounds start inverted, so a view wholly to one side of the sprite ends with min not
    // below max and returns early after the clamping.
    float minX = r.size.x, minY = r.size.y, maxX = 0, maxY = 0;
    for (const Vector2 d :
         {Vector2{-halfW, -halfH}, Vector2{halfW, -halfH}, Vector2{halfW, halfH}, Vector2{-halfW, halfH}}) {
        const Vector2 w = cameraCentre_ + d - position;
        // Undoes toWorld: turn back, divide by the scale, then measure from the bottom-left
        // corner. For a sprite 10 wide at the origin, centred pivot, scale 2 and no rotation, view
        // edges at -4 and 4 become 3 and 7.
        const Vector2 local{(w.x * c + w.y * s) / scale.x - corner.x,
                            (-w.x * s + w.y * c) / scale.y - corner.y};
        minX = std::min(minX, local.x), maxX = std::max(maxX, local.x);
        minY = std::min(minY, local.y), maxY = std::max(maxY, local.y);
    }
    minX = std::max(minX, 0.0f), minY = std::max(minY, 0.0f);
    maxX = std::min(maxX, r.size.x), maxY = std::min(maxY, r.size.y);
    if (minX >= maxX || minY >= maxY) return;
    const Vector2 tile = r.tileSize;
    // Tiles far smaller than a pixel would flood the batch (and overflow the tile count): past this
    // many, nothing is drawn.
    constexpr float kMaxTiles = 1 << 14;
    if ((maxX - minX) / tile.x * ((maxY - minY) / tile.y) > kMaxTiles || maxX / tile.x > 1e8f ||
        maxY / tile.y > 1e8f)
        return;
    // Rounded outwards so partly visible tiles are kept. A range of 3 to 7 with tiles 2 wide gives
    // col0 1 and col1 4, so columns 1, 2 and 3 are drawn.
    const int col0 = static_cast<int>(std::floor(minX / tile.x)),
              col1 = static_cast<int>(std::ceil(maxX / tile.x));
    const int row0 = static_cast<int>(std::floor(minY / tile.y)),
              row1 = static_cast<int>(std::ceil(maxY / tile.y));
    for (int row = row0; row < row1; ++row) {
        const float y0 = row * tile.y, y1 = std::min((row + 1) * tile.y, r.size.y);
        for (int col = col0; col < col1; ++col) {
            const float x0 = col * tile.x, x1 = std::min((col + 1) * tile.x, r.size.x);
            // A tile cut by the far edges shows only its own share of the sprite.
            const float fu = (x1 - x0) / tile.x, fv = (y1 - y0) / tile.y;
            const Vector2 corners[4] = {WorldToScreen(toWorld({x0, y0})), WorldToScreen(toWorld({x1, y0})),
                                        WorldToScreen(toWorld({x1, y1})), WorldToScreen(toWorld({x0, y1}))};
            // v1 is the bottom of the picture, since texture rows run down. A tile cut to half its
            // height runs from the middle to v1, which keeps its lower half at full scale instead
            // of squashing the whole.
            const UvRect uv{info.u0, info.v1 + (info.v0 - info.v1) * fv, info.u0 + (info.u1 - info.u0) * fu,
                            info.v1};
            batch.Quad(info.page, corners, uv, color);
        }
    }
}

void FrameBuilder::AddParticles(RenderBatch& batch, const ParticleSystem& system) {
    // A system without a sprite of its own uses the atlas's soft circle.
    int sprite = system.sprite >= 0 ? system.sprite : SpriteLibrary::Atlas().Find("soft_circle");
    const SpriteInfo& info = SpriteLibrary::Atlas().Info(sprite);
    if (info.page < 0) return;
    const UvRect uv = FullUv(info);
    for (const ParticleSystem::Particle& p : system.particles()) {
        if (!p.alive || p.lifetime <= 0) continue;
        // Particles are upright squares in world units: a size of 0.2 at 100 pixels per unit
        // reaches 10 pixels each way. Their positions are taken as world positions, without the
        // system's transform.
        const float half = system.SizeOf(p) * 0.5f * pixelsPerUnit_;
        if (half <= 0) continue;
        const Color color = system.ColorOf(p);
        const Vector2 centre = WorldToScreen(p.position);
        const Vector2 corners[4] = {{centre.x - half, centre.y - half},
                                    {centre.x + half, centre.y - half},
                                    {centre.x + half, centre.y + half},
                                    {centre.x - half, centre.y + half}};
        batch.Quad(info.page, corners, uv, color);
    }
}

// Draws in list order, so later items cover earlier ones. Without a text source the labels are
// skipped and the images still drawn.
void FrameBuilder::AddUiItems(RenderBatch& batch, const std::vector<UiDrawItem>& items, ITextSource* text) {
    for (const UiDrawItem& item : items) {
        if (item.color.a <= 0) continue;
        // Set for every item, clipped or not, so one item's clip cannot carry over to the next;
        // the reset after the loop does the same for whatever follows.
        batch.SetClip(item.clipped, item.clip);
        if (item.kind == UiDrawItem::Kind::Image && item.image)
            AddImage(batch, item);
        else if (item.kind == UiDrawItem::Kind::Label && item.label && text)
            AddUiLabel(batch, item, *text);
    }
    batch.SetClip(false);
}

void FrameBuilder::AddImage(RenderBatch& batch, const UiDrawItem& item) {
    const Image& image = *item.image;
    const SpriteAtlas& atlas = SpriteLibrary::Atlas();
    const int sprite = image.sprite >= 0 ? image.sprite : atlas.Find("white");
    const SpriteInfo& info = atlas.Info(sprite);
    if (info.page < 0) return;

    // The element's rectangle as an affine map from the unit square (u right, v up).
    const Vector2 origin = item.corners[0];
    // Corners 1 and 3 are the neighbours of corner 0 along x and y, so two edge vectors describe
    // the rectangle even when it is rotated or scaled.
    const Vector2 xEdge = item.corners[1] - item.corners[0], yEdge = item.corners[3] - item.corners[0];
    auto at = [&](float u, float v) { return origin + xEdge * u + yEdge * v; };
    auto texU = [&](float u) { return info.u0 + (info.u1 - info.u0) * u; };
    auto texV = [&](float v) { return info.v1 + (info.v0 - info.v1) * v; };  // v up, texture rows down

    // A sliced image with a fill method does not go this way: it is stretched as a plain picture
    // and then cut by its fill.
    if (image.IsSliced() && image.fillMethod == Image::FillMethod::None) {
        AddSlicedImage(batch, item, info);
        return;
    }
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (image.preserveAspect && info.rect.height > 0) {
        const float width = xEdge.Length(), height = yEdge.Length();
        const float spriteAspect = static_cast<float>(info.rect.width) / info.rect.height;
        if (width > 0 && height > 0) {
            const float rectAspect = width / height;
            if (rectAspect > spriteAspect) {
                const float f = spriteAspect / rectAspect;
                u0 = (1 - f) / 2, u1 = (1 + f) / 2;
            } else {
                const float f = rectAspect / spriteAspect;
                v0 = (1 - f) / 2, v1 = (1 + f) / 2;
            }
        }
    }
    const float fill = Mathf::Clamp01(image.fillAmount);
    // The fill amount counts only with a fill method; an image without one is drawn whole even at
    // 0.
    if (image.fillMethod != Image::FillMethod::None && fill <= 0) return;
    // The cut applies to the quad and its texture range alike, so the picture is uncovered, not
    // squeezed: from 0 to 1, a fill of 0.25 shows the left quarter in place.
    if (image.fillMethod == Image::FillMethod::Horizontal) u1 = u0 + (u1 - u0) * fill;
    if (image.fillMethod == Image::FillMethod::Vertical) v1 = v0 + (v1 - v0) * fill;

    // A full circle needs no fan and falls through to the plain quad.
    if (image.fillMethod == Image::FillMethod::Radial360 && fill < 1) {
        // Clockwise from `fillOrigin`, around the rectangle's centre, through the corners it passes.
        auto point = [&](Vector2 square) {
            const float u = u0 + (u1 - u0) * (square.x + 1) / 2, v = v0 + (v1 - v0) * (square.y + 1) / 2;
            batch.FanPoint(at(u, v), {texU(u), texV(v)});
        };
        // Degrees count anticlockwise from the right, so sweeping clockwise means going down. An
        // origin of 90 with fill 0.5 runs from 90 to -90, which is the right half.
        const float start = image.fillOrigin, end = image.fillOrigin - 360 * fill;
        const float uc = (u0 + u1) / 2, vc = (v0 + v1) / 2;
        batch.BeginFan(info.page, at(uc, vc), {texU(uc), texV(vc)}, item.color);
        point(RayToSquareEdge(start));
        // Starts at the last corner angle not above the start and steps down a quarter turn. From
        // 90 to -90 it visits 45 and -45; without those points the fan would cut straight across
        // the corners. The two comparisons leave out a corner that coincides with either end,
        // which is added as a point anyway.
        for (float corner = 45 + 90 * std::floor((start - 45) / 90); corner > end; corner -= 90)
            if (corner < start) point(RayToSquareEdge(corner));
        point(RayToSquareEdge(end));
        batch.EndFan();
        return;
    }
    const Vector2 corners[4] = {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
    batch.Quad(info.page, corners, {texU(u0), texV(v1), texU(u1), texV(v0)}, item.color);
}

// Draws up to nine quads: corners keep their border size, edges stretch along one direction and
// the middle along both.
void FrameBuilder::AddSlicedImage(RenderBatch& batch, const UiDrawItem& item, const SpriteInfo& info) {
    const Image& image = *item.image;
    const Image::Border& b = image.sliceBorder;
    const Vector2 origin = item.corners[0];
    const Vector2 xEdge = item.corners[1] - item.corners[0], yEdge = item.corners[3] - item.corners[0];
    const float width = xEdge.Length(), height = yEdge.Length();
    const float spriteW = static_cast<float>(info.rect.width), spriteH = static_cast<float>(info.rect.height);
    if (width <= 0 || height <= 0 || spriteW <= 0 || spriteH <= 0) return;

    // Margins on screen; when the rectangle is too small for both, they shrink together.
    const float toScreen = std::max(0.0f, image.sliceScale) * item.pixelsPerUnit;
    float left = std::max(0.0f, b.left) * toScreen, right = std::max(0.0f, b.right) * toScreen;
    float bottom = std::max(0.0f, b.bottom) * toScreen, top = std::max(0.0f, b.top) * toScreen;
    // Borders of 20 and 40 in a width of 30 give f = 0.5, so 10 and 20: they meet without
    // overlapping and keep their proportion.
    if (left + right > width) {
        const float f = width / (left + right);
        left *= f, right *= f;
    }
    if (bottom + top > height) {
        const float f = height / (bottom + top);
        bottom *= f, top *= f;
    }
    // Cut lines across the rectangle (as fractions of it) and across the sprite.
    const float xs[4] = {0, left / width, 1 - right / width, 1};
    const float ys[4] = {0, bottom / height, 1 - top / height, 1};
    // Sprite cuts use the unshrunk borders, so a squeezed corner shows all its art, only smaller.
    // A border of 16 on each side of a sprite 64 wide cuts at 0.25 and 0.75.
    const float us[4] = {0, Mathf::Clamp01(b.left / spriteW), 1 - Mathf::Clamp01(b.right / spriteW), 1};
    const float vs[4] = {0, Mathf::Clamp01(b.bottom / spriteH), 1 - Mathf::Clamp01(b.top / spriteH), 1};
    auto at = [&](float u, float v) { return origin + xEdge * u + yEdge * v; };
    auto texU = [&](float u) { return info.u0 + (info.u1 - info.u0) * u; };
    auto texV = [&](float v) { return info.v1 + (info.v0 - info.v1) * v; };  // v up, texture rows down
    for (int row = 0; row < 3; ++row) {
        // A zero border, or two borders that meet, leaves an empty strip, which adds no quad.
        if (ys[row + 1] <= ys[row]) continue;
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col]) continue;
            const Vector2 corners[4] = {at(xs[col], ys[row]), at(xs[col + 1], ys[row]),
                                        at(xs[col + 1], ys[row + 1]), at(xs[col], ys[row + 1])};
            batch.Quad(info.page, corners,
                       {texU(us[col]), texV(vs[row + 1]), texU(us[col + 1]), texV(vs[row])}, item.color);
        }
    }
}

void FrameBuilder::AddUiLabel(RenderBatch& batch, const UiDrawItem& item, ITextSource& text) {
    const Label& label = *item.label;
    if (label.text.empty()) return;
    // Text is rendered at the canvas's scale only; an element's own scale (a pressed button, a popup
    // popping in) scales the quad instead, so an animated scale never rebuilds the texture.
    const float canvasScale = Canvas::scaleFactor();
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * canvasScale));
    // A canvas scale of zero gives a pixel size of 0 and leaves here, before it is used as a
    // divisor.
    if (pixelSize < 1 || item.pixelsPerUnit <= 0) return;
    const TextImage image = text.Prepare(label, pixelSize);
    if (image.texture < 0) return;
    // What is left for the quad to scale: with a canvas scale of 2 and an item at 1.8 pixels per
    // unit, the text is prepared at 2 and drawn at 0.9.
    const float scale = item.pixelsPerUnit / canvasScale;

    const Vector2 xEdge = item.corners[1] - item.corners[0], yEdge = item.corners[3] - item.corners[0];
    const float width = xEdge.Length(), height = yEdge.Length();
    // An element with no width or height has no direction to normalise. The x axis falls back to
    // level, and the y axis to the x axis turned a quarter anticlockwise, so the text is still
    // placed.
    const Vector2 xAxis = width > 0 ? xEdge / width : Vector2{1, 0};
    const Vector2 yAxis = height > 0 ? yEdge / height : Vector2{-xAxis.y, xAxis.x};
    const float w = image.width * scale, h = image.height * scale;
    const Vector2 origin = item.corners[0] + xAxis * AlignOffset(width - w, label.alignment) +
                           yAxis * VAlignOffset(height - h, label.verticalAlignment);
    AddText(batch, image, origin, xAxis, yAxis, scale, item.color);
}

// The shared last step for world and UI text. `origin` is the text's bottom-left corner in screen
// pixels, and the axes are taken as unit vectors.
void FrameBuilder::AddText(RenderBatch& batch, const TextImage& image, Vector2 origin, Vector2 xAxis,
                           Vector2 yAxis, float scale, Color color) {
    const float w = image.width * scale, h = image.height * scale;
    // Unrotated, unscaled text lands on whole pixels so glyphs stay sharp.
    if (IsAxisAligned(xAxis) && std::abs(scale - 1) < 1e-3f)
        origin = {std::round(origin.x), std::round(origin.y)};
    const Vector2 corners[4] = {origin, origin + xAxis * w, origin + xAxis * w + yAxis * h,
                                origin + yAxis * h};
    // Each prepared text has a texture of its own, drawn whole, and its number goes where sprites
    // pass their atlas page.
    batch.Quad(image.texture, corners, {0, 0, 1, 1}, color);
}
