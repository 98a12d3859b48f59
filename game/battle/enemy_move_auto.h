#pragma once
// Movement of one enemy ship: a chain of short random moves (straight run, chase, pause, rare
// self-destruction), dropped whenever the ship reaches the arena's edge band; EMP hits freeze it.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class EnemyStatus;

class EnemyMoveAuto : public Component {
  public:
    static constexpr float kStunSeconds = 3.0f;
    static constexpr float kMoveGap = 0.1f;

    RoutineHandle cor_Move;  ///< the move in progress, empty when none
    float f_speed = 0.04f;   ///< distance per frame; redrawn by each straight run
    Ref<EnemyStatus> enemystatus;

    void OnEnable() override;

    /// Drops the move in progress and chooses the next one 0.1 s later.
    void MoveStart();
    /// Chooses and starts the next move, unless one is in progress.
    void InvokeCor();
    /// Restarts the move when the ship is in the arena's edge band.
    void CheckPosition();
    /// EMP stun: drops the move and freezes for 3 s.
    void HitEMP();

    Vector2 newPosAllArea();
    Vector2 newPosNearPlayer();
    Vector2 newposSmallArea();
    float CheckXPos(float x);
    float CheckYPos(float y);

    /// Starts one move kind directly (the random choice of `InvokeCor` picks among these).
    void StartStraight();
    void StartChase();
    void StartStay();
    /// Starts a straight run towards a chosen target (tests and scripted moves).
    void StartStraightTo(Vector2 target, float speed);

    /// The arena's half-sizes (20 x 20 without a battle manager).
    static Vector2 Limits();

  private:
    void StartStun();
    void Begin(Routine move, unsigned token);
    Routine StraightRun(unsigned token, bool pickTarget, Vector2 target);
    Routine ChasePlayer(unsigned token);
    Routine StayInPlace(unsigned token);
    Routine StunRoutine();
    /// Changes whenever the move in progress is dropped, so a move that started the next one (or
    /// was dropped by its own edge check) ends instead of taking more steps.
    unsigned moveToken_ = 0;
};
