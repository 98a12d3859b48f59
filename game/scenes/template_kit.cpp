/*
 * Creates the sprite, point, muzzle-flash and beam parts that the templates share. TurretFrame
 * turns art pixels into local positions through At, and Point, Muzzle and Beam all place their
 * objects with it, so a change of size or centre moves them together.
 */
#include "game/scenes/template_kit.h"

#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace TemplateKit {
SpriteRenderer* Sprite(GameObject& o, std::string_view name, Vector2 size, int order, Color color) {
    auto* r = o.AddComponent<SpriteRenderer>();
    r->SetSprite(name);
    r->size = size;
    r->sortingOrder = order;
    r->color = color;
    return r;
}

// With size 0.6 one pixel is 0.00625 units, so pixel (48, 88) around centre (48, 40) lands at (0,
// 0.3).
Vector3 TurretFrame::At(Vector2 pixel) const {
    const float px = size / 96;  // one art pixel in world units
    return {(pixel.x - centre.x) * px, (pixel.y - centre.y) * px, 0};
}

GameObject* TurretFrame::Point(GameObject& turret, const char* name, Vector2 pixel) const {
    GameObject* o = GameObject::Create(name, &turret);
    o->transform.localPosition = At(pixel);
    return o;
}

ParticleSystem* TurretFrame::Muzzle(GameObject& turret, const char* name, Vector2 pixel, Color color) const {
    GameObject* o = Point(turret, name, pixel);
    auto* p = o->AddComponent<ParticleSystem>();
    p->sprite = SpriteLibrary::Find("soft_circle");
    // Stays quiet when the turret is enabled; each burst has to be asked for.
    p->playOnEnable = false;
    p->burstCount = 6;
    p->lifetimeMin = 0.08f;
    p->lifetimeMax = 0.15f;
    p->speedMin = 0.5f;
    p->speedMax = 1.5f;
    p->sizeStart = flashSize;
    p->spreadDegrees = 60;
    p->colorStart = color;
    p->colorEnd = color.WithAlpha(0);
    p->sortingOrder = fxOrder;
    return p;
}

SpriteRenderer* TurretFrame::Beam(GameObject& turret, const char* name, Vector2 pixel,
                                  std::string_view sprite, Vector2 size, int order, bool active) const {
    GameObject* o = GameObject::Create(name, &turret, active);
    o->transform.localPosition = At(pixel);
    SpriteRenderer* r = Sprite(*o, sprite, size, order);
    // The base pivot is the beam's own, not its art's: its reach is the same before the art exists.
    r->useSpritePivot = false;
    // Middle of the base: lengthening the sprite moves only its far end, and the collider follows
    // the sprite's size.
    r->pivot = {0.5f, 0};
    o->AddComponent<BoxCollider>()->followSprite = r;
    return r;
}
}  // namespace TemplateKit
