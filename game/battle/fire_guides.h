#pragma once
// Faint guides along the lines the mounted turrets' shots really fly: from each muzzle along the shot's
// heading turned by its step (so a twin or triple gun's shots, which spread wider than their barrels,
// show where they go), fading out at the edge of the reach, where a shot stops doing damage. Beams
// show themselves and missiles steer, so only the straight-flying guns get guides. Nothing moves on
// its own, so reduced motion changes nothing here.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class SpriteRenderer;

class FireGuides : public Component {
  public:
    static constexpr int kMaxGuides = 24;  ///< eight spots of at most three barrels
    static constexpr float kWidth = 0.08f;

    struct Path {
        Vector3 from;
        Vector2 direction;  ///< unit
    };

    std::vector<Ref<GameObject>> tr_spots;  ///< the ship's turret spots
    Color color = Color::Hex(0x39F5E0, 0.2f);
    float length = 6.5f;  ///< world units: the reach

    void Awake() override;
    void LateUpdate() override;

    /// The paths the shots of `turret` (one mounted turret's root) fly now; empty for other kinds.
    static std::vector<Path> PathsOf(const GameObject& turret);
    /// The same, appended to `out` (no allocation once `out` has grown).
    static void AddPathsOf(const GameObject& turret, std::vector<Path>& out);
    int shownCount() const { return shown_; }

  private:
    std::vector<Ref<SpriteRenderer>> guides_;
    std::vector<Path> paths_;  ///< this frame's, kept to reuse its storage
    int shown_ = 0;
};
