/*
 * Turns an inactive ship model into one whose turret slots can be picked and refitted. Attach
 * slips a holder between the ship and its hull, then walks the hull's spots and gives each one it
 * finds a tagged pick collider and a hidden cover ring. Spots go to the changer and covers to the
 * selector in that one pass, so both lists follow the same order. The changer is also handed the
 * model and marker templates, which are not instantiated here. The selector's object is activated
 * last, once its lists are full.
 */
#include "game/scenes/slot_editor_template.h"

#include <algorithm>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/slot_art.h"
#include "game/art/turret_art.h"
#include "game/hangar/cover_pulse.h"
#include "game/hangar/turret_changer.h"
#include "game/hangar/turrret_change_tap_ui.h"
#include "game/saved/turret_type.h"
#include "game/scenes/player_ship_template.h"
#include "game/scenes/template_kit.h"
#include "game/weapons/rotater.h"
#include "game/weapons/turret_index.h"

namespace SlotEditorTemplate {
namespace {
using TemplateKit::Sprite;

template <int Type>
void Model(GameObject& root) {
    root.name = "Model" + std::to_string(Type);
    Sprite(root, TurretArt::TurretName(Type), {kModelSize, kModelSize}, kModelOrder);
    root.AddComponent<TurretIndex>();
    if constexpr (Type == TurretType::kSaw) {
        // The blade sits where the battle's does and spins, without its collider.
        const TurretGeometry& geometry = TurretGeometry::Of(TurretType::kSaw);
        // Centring the frame on the saw's own geometry puts muzzle pixel 0 at the matching point
        // of the smaller model. The flash size is 0 because no muzzle flash is built from this
        // frame.
        const TemplateKit::TurretFrame frame =
            TemplateKit::TurretFrame{kModelSize, 0, kModelOrder}.Around(geometry);
        GameObject* blade = frame.Point(root, "Blade", geometry.muzzles[0]);
        Sprite(*blade, TurretArt::kSawBlade, {0.36f, 0.36f}, kModelOrder + 1);
        blade->AddComponent<Rotater>()->rotateSpeed = 360;
    }
}

template <std::size_t... Types>
std::array<Template, TurretType::kCount> Models(std::index_sequence<Types...>) {
    // A plain function pointer carries no data, so the type is baked in as a template argument.
    // The pack expands in order, which puts type n at index n.
    return {Template(&Model<static_cast<int>(Types)>)...};
}
}  // namespace

std::array<Template, TurretType::kCount> TurretModels() {
    return Models(std::make_index_sequence<TurretType::kCount>());
}

void EmptySpot(GameObject& root) {
    root.name = "EmptySpot";
    Sprite(root, SlotArt::kEmptySpot, {kMarkerSize, kMarkerSize}, kModelOrder);
}

float SpotPickRadius(int slot) {
    float nearest = 1e9f;
    for (int other = 0; other < TurretType::kMaxShipSlots; ++other) {
        if (other == slot) continue;
        const Vector2 d = PlayerShipTemplate::SpotPosition(other) - PlayerShipTemplate::SpotPosition(slot);
        nearest = std::min(nearest, std::sqrt(d.x * d.x + d.y * d.y));
    }
    // At 0.45 of the nearest distance, two neighbouring circles together span at most 0.9 of the
    // gap and cannot overlap. Spots 0.5 apart get 0.225; from about 0.58 apart, kPickRadius is the
    // smaller value.
    return std::min(kPickRadius, 0.45f * nearest);
}

Parts Attach(GameObject& ship, GameObject* changerParent, GameObject* selectorParent) {
    // The holder turns the hull and its spots; the model itself stays free to glide between anchors.
    GameObject* holder = GameObject::Create("RotPlayer", &ship);
    GameObject* body = ship.FindChild("Body");
    if (body) body->SetParent(holder, /*worldPositionStays=*/false);

    Parts parts;
    GameObject* changerObject = GameObject::Create("TurretChanger", changerParent);
    parts.changer = changerObject->AddComponent<TurretChanger>();
    parts.changer->go_emptySpot = &EmptySpot;
    for (const Template& model : TurretModels()) parts.changer->go_turret.push_back(model);

    GameObject* selectorObject = GameObject::Create("SlotSelector", selectorParent, false);
    parts.selector = selectorObject->AddComponent<TurrretChangeTapUI>();
    parts.selector->tr_rotPlayer = holder;

    for (int i = 0; i < TurretType::kMaxShipSlots; ++i) {
        GameObject* spot = body ? body->FindChild("Spot" + std::to_string(i)) : nullptr;
        // A hull without this spot, or a ship without a body, is tolerated: both lists skip the
        // entry together.
        if (!spot) continue;
        parts.changer->tr_turretPos.push_back(spot);

        GameObject* pick = GameObject::Create("Pick", spot);
        // The slot number comes from the loop, not from the spot's position in tr_turretPos.
        pick->tag = "TurretPos" + std::to_string(i);
        pick->layer = TurretChanger::kSpotLayer;
        pick->AddComponent<CircleCollider>()->radius = SpotPickRadius(i);

        GameObject* cover = GameObject::Create("Cover", spot, false);
        Sprite(*cover, SlotArt::kSpotCover, {kCoverSize, kCoverSize}, kCoverOrder);
        cover->AddComponent<CoverPulse>();
        parts.selector->go_cover_selected.push_back(cover);
    }
    selectorObject->SetActive(true);
    return parts;
}
}  // namespace SlotEditorTemplate
