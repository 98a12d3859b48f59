#pragma once
// Places the demonstration ship and its enemies for the screen at hand. Shots die at the screen's
// edge and the ship stays half a unit inside it, so every enemy is placed within fractions of the
// view's half-size, inside the visible area whatever its shape. Two enemies sit on the outer barrels'
// lines of fire from the ship's starting place and fall without a touch; the third sits beside the
// ship, off every line, so the player has to steer to it (or watch the hand do it, IntroIdleHelp).
#include <array>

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
    /// The enemy off the lines: level with the ship, to its right, this fraction of the half-width out.
    static constexpr float kAsideX = 0.6f;

    /// A barrel's line of fire: where its shots leave and which way they fly, in world units.
    struct Line {
        Vector2 muzzle;
        Vector2 dir;
    };

    Ref<IntroPlayerMove> ship;

    /// Runs after the intro has measured the view (its component comes first on the same object).
    void OnEnable() override;
    /// Moves the ship to its start, the first two enemies onto the left and right barrels' lines and
    /// the third aside.
    void Place();

    /// The triple gun's three lines of fire (left, centre, right) as the ship stands now; false when
    /// the ship has no triple gun.
    static bool LinesOfFire(IntroPlayerMove& ship, std::array<Line, 3>& lines);
    /// The point where the ray from `from` along `dir` first reaches |x| = maxX or y = maxY; `from`
    /// itself when the ray reaches neither (it points down and straight).
    static Vector2 PointOnLine(Vector2 from, Vector2 dir, float maxX, float maxY);
};
