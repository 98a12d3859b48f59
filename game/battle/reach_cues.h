#pragma once
// Makes the reach rule visible: every living enemy inside the player's reach shows its bracket, and the
// reach ring brightens while any enemy is inside it (breathing gently, or steady under reduced motion).
// It reads positions only, with the same distance test as the damage rule, and changes nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class SpriteRenderer;

class ReachCues : public Component {
  public:
    static constexpr float kRingIdleAlpha = 0.22f;
    static constexpr float kRingActiveAlpha = 0.55f;

    std::vector<Ref<SpriteRenderer>> spr_ring;  ///< the ring's arcs
    Color ringColor = Color::Hex(0x39F5E0);

    void LateUpdate() override;
    void OnDisable() override;

    int inReachCount() const { return inReach_; }

  private:
    void SetRing(float alpha);
    int inReach_ = 0;
    float clock_ = 0;
};

/// On each enemy ship: the bracket its ship shows while inside the player's reach.
class ReachMark : public Component {
  public:
    Ref<GameObject> go_bracket;
    void Show(bool inReach);
    bool shown() const { return shown_; }

  private:
    bool shown_ = false;
};
