#pragma once
// When the player's ship is hit, the screen's edge glows red on the side the hit came from (all edges,
// faintly, when the weapon did not say), and fades within half a second. Nothing moves, so it shows the
// same under reduced motion, only fainter.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/weapons/hit_event.h"

class Image;

class HitVignette : public Component, public HitEvents::Listener {
  public:
    static constexpr float kSeconds = 0.45f;
    static constexpr float kPeak = 0.6f;
    static constexpr float kReducedPeak = 0.4f;
    static constexpr float kUnknownSide = 0.35f;  ///< every edge's share when the side is not known

    /// The edge glows: 0 left, 1 right, 2 bottom, 3 top.
    std::array<Ref<Image>, 4> img_edges;
    Color color = Color::Hex(0xFF2E4A);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnHit(const HitEvent& hit) override;

    /// Each edge's share of a hit from direction `toward` (world, from the ship): the sides it faces.
    static std::array<float, 4> Shares(Vector2 toward);
    float strength(int side) const { return strength_[static_cast<std::size_t>(side)]; }

  private:
    void Apply();
    std::array<float, 4> strength_{};
};
