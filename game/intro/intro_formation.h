#pragma once
// Places the demonstration ship and its enemies for the screen at hand. Shots die at the screen's
// edge and the ship stays half a unit inside it, so an enemy placed by fixed world numbers can fall
// outside every line of fire on some screen and the intro would never end. Instead each enemy sits
// on one barrel's line of fire from the ship's starting place, within fractions of the view's
// half-size: a player who does nothing still clears them all.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class IntroPlayerMove;

class IntroFormation : public Component {
  public:
    /// The ship starts on the vertical centre line, this fraction of the half-height below the middle.
    static constexpr float kShipStartY = -0.35f;
    /// Enemies stay within these fractions of the half-width and half-height.
    static constexpr float kEnemyMaxX = 0.6f;
    static constexpr float kEnemyMaxY = 0.55f;

    Ref<IntroPlayerMove> ship;

    /// Runs after the intro has measured the view (its component comes first on the same object).
    void OnEnable() override;
    /// Moves the ship to its start and each enemy onto its barrel's line (left, centre, right).
    void Place();

    /// The point where the ray from `from` along `dir` first reaches |x| = maxX or y = maxY; `from`
    /// itself when the ray reaches neither (it points down and straight).
    static Vector2 PointOnLine(Vector2 from, Vector2 dir, float maxX, float maxY);
};
