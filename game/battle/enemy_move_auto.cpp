/*
 * Drives an enemy ship through a chain of moves, each a routine that takes one step per frame.
 * MoveStart drops the current move and, after `kMoveGap`, InvokeCor draws the next kind; a move
 * that arrives, runs out of time or meets the edge calls MoveStart again. `moveToken_` ties a
 * routine to the move it was started for, and a routine that finds the token changed after its
 * edge check ends itself. Distances are per frame, while durations add up frame time.
 */
#include "game/battle/enemy_move_auto.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "game/battle/enemy_status.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/player_move_manager.h"

namespace {
constexpr float kStartDelay = 0.2f;
constexpr float kEdge = 0.5f;
constexpr float kPullBack = 2.0f;
constexpr float kArrive = 0.1f;
constexpr float kCatch = 0.3f;

Vector2 Direction(Vector2 from, Vector2 to) {
    // Two equal points give a zero vector instead of a division by zero.
    Vector2 d = to - from;
    float length = d.Length();
    return length > 0 ? d / length : Vector2{};
}

// A paused battle looks paused: ships take no steps while the time scale is 0.
bool Paused() {
    return Time::timeScale == 0;
}
}  // namespace

Vector2 EnemyMoveAuto::Limits() {
    if (InGameManager* manager = InGameManager::Instance) return {manager->f_xLimit, manager->f_yLimit};
    return {20, 20};
}

void EnemyMoveAuto::OnEnable() {
    // With `kMoveGap` added by MoveStart, the first move begins about 0.3 s after activation.
    Invoke(&EnemyMoveAuto::MoveStart, kStartDelay);
}

void EnemyMoveAuto::MoveStart() {
    // Raised before the stop, because the caller may be the very routine being dropped; it sees
    // the new number when control returns to it.
    ++moveToken_;
    StopRoutine(cor_Move);
    cor_Move = {};
    Invoke(&EnemyMoveAuto::InvokeCor, kMoveGap);
}

void EnemyMoveAuto::Begin(Routine move, unsigned token) {
    RoutineHandle handle = StartRoutine(std::move(move));
    // A move that already ended or was dropped during its first step is not in progress.
    if (token == moveToken_) cor_Move = handle;
}

void EnemyMoveAuto::InvokeCor() {
    // A call that comes while a move is running must not start a second one beside it.
    if (!cor_Move.IsEmpty() && RoutineScheduler::IsRunning(cor_Move)) return;
    float r = Random::Value();
    // About 90 percent straight runs, 5 percent chases, 4.9 percent pauses and 0.1 percent
    // self-destruction. The last branch starts no move.
    if (r < 0.9f)
        StartStraight();
    else if (r <= 0.95f)
        StartChase();
    else if (r <= 0.999f)
        StartStay();
    else if (EnemyStatus* status = enemystatus.get())
        status->DeadAnim();
}

void EnemyMoveAuto::StartStraight() {
    // The token is taken before the routine is created, so the routine and Begin compare against
    // the same number.
    unsigned token = ++moveToken_;
    Begin(StraightRun(token, true, {}), token);
}

void EnemyMoveAuto::StartStraightTo(Vector2 target, float speed) {
    f_speed = speed;
    unsigned token = ++moveToken_;
    Begin(StraightRun(token, false, target), token);
}

void EnemyMoveAuto::StartChase() {
    unsigned token = ++moveToken_;
    Begin(ChasePlayer(token), token);
}

void EnemyMoveAuto::StartStay() {
    unsigned token = ++moveToken_;
    Begin(StayInPlace(token), token);
}

Routine EnemyMoveAuto::StraightRun(unsigned token, bool pickTarget, Vector2 target) {
    if (pickTarget) {
        float r = Random::Value();
        // 40 percent of targets lie anywhere in the arena, 50 percent close to the ship and 10
        // percent close to the player.
        if (r < 0.4f)
            target = newPosAllArea();
        else if (r < 0.9f)
            target = newposSmallArea();
        else
            target = newPosNearPlayer();
        // Drawn only with a picked target, so the speed given to StartStraightTo is kept.
        f_speed = Random::Range(0.03f, 0.04f);
    }
    // Fixed for the whole run, as the target does not move.
    Vector2 direction = Direction(transform().position(), target);
    for (;;) {
        if (!Paused()) {
            transform().Translate(Vector3(direction * f_speed), true);
            // Drawn speeds are at most 0.04 per frame, so a run cannot step across the 0.1 arrival
            // radius unnoticed.
            if (Vector2::Distance(transform().position(), target) < kArrive) {
                MoveStart();
                co_return;
            }
            CheckPosition();
            // Without this check, a run dropped at the edge would wait for the next frame and step
            // again.
            if (token != moveToken_) co_return;
        }
        co_await NextFrame{};
    }
}

Routine EnemyMoveAuto::ChasePlayer(unsigned token) {
    float elapsed = 0;
    float duration = Random::Range(1.0f, 3.0f);
    for (;;) {
        if (!Paused()) {
            PlayerMoveManager* player = PlayerMoveManager::Instance;
            if (!player) {  // nothing to chase
                MoveStart();
                co_return;
            }
            // Read again on each unpaused frame, so the chase turns with the player.
            Vector2 target = player->gameObject->transform.position();
            // A chase draws no speed of its own: it uses what the last straight run left in
            // `f_speed`, or the default of 0.04.
            transform().Translate(Vector3(Direction(transform().position(), target) * f_speed), true);
            if (Vector2::Distance(transform().position(), target) < kCatch) {
                MoveStart();
                co_return;
            }
            elapsed += Time::deltaTime;
            // Ends the chase after 1 to 3 s even if the player is never caught.
            if (elapsed >= duration) {
                MoveStart();
                co_return;
            }
            CheckPosition();
            if (token != moveToken_) co_return;
        }
        co_await NextFrame{};
    }
}

Routine EnemyMoveAuto::StayInPlace(unsigned token) {
    float elapsed = 0;
    float duration = Random::Range(0.5f, 2.5f);
    for (;;) {
        if (!Paused()) {
            // Checked before any waiting, so a ship resting in the edge band gets a new move
            // instead of sitting there.
            CheckPosition();
            if (token != moveToken_) co_return;
            elapsed += Time::deltaTime;
            if (elapsed >= duration) {
                MoveStart();
                co_return;
            }
        }
        co_await NextFrame{};
    }
}

void EnemyMoveAuto::HitEMP() {
    if (!gameObject->activeInHierarchy()) return;  // a hidden or finished ship has nothing to stun
    ++moveToken_;
    StopRoutine(cor_Move);
    cor_Move = {};
    Invoke(&EnemyMoveAuto::StartStun, kMoveGap);
}

void EnemyMoveAuto::StartStun() {
    StartRoutine(StunRoutine());
}

Routine EnemyMoveAuto::StunRoutine() {
    float elapsed = 0;
    for (;;) {
        if (!Paused()) {
            CheckPosition();
            elapsed += Time::deltaTime;
            if (elapsed >= kStunSeconds) {
                MoveStart();
                co_return;
            }
        }
        co_await NextFrame{};
    }
}

// With a half-size of 20 the band starts at 19.5 on each side. A new move is checked after its
// first step too, so a ship still in the band may need several restarts to get out.
void EnemyMoveAuto::CheckPosition() {
    Vector2 limits = Limits();
    Vector3 p = transform().position();
    if (p.x >= limits.x - kEdge || p.x <= kEdge - limits.x || p.y >= limits.y - kEdge ||
        p.y <= kEdge - limits.y)
        MoveStart();
}

Vector2 EnemyMoveAuto::newPosAllArea() {
    // Half-sizes of 20 give targets from -19.5 to 19.5 on both axes.
    Vector2 limits = Limits();
    float x = Random::Range(kEdge - limits.x, limits.x - kEdge);
    float y = Random::Range(kEdge - limits.y, limits.y - kEdge);
    return {x, y};
}

Vector2 EnemyMoveAuto::newPosNearPlayer() {
    PlayerMoveManager* player = PlayerMoveManager::Instance;
    // Without a player the ship's own place is the centre, so the target is still valid.
    Vector3 centre = player ? player->gameObject->transform.localPosition : transform().localPosition;
    float x = CheckXPos(centre.x + Random::Range(-0.5f, 0.5f));
    float y = CheckYPos(centre.y + Random::Range(-0.5f, 0.5f));
    return {x, y};
}

Vector2 EnemyMoveAuto::newposSmallArea() {
    Vector3 here = transform().position();
    float x = CheckXPos(Random::Range(-1.0f, 1.0f) + here.x);
    float y = CheckYPos(Random::Range(-1.0f, 1.0f) + here.y);
    return {x, y};
}

namespace {
// Shifts by a fixed 2 units instead of clamping, so the target lands clear of the band: with limit
// 20, 19.8 becomes 17.8 and -19.9 becomes -17.9, while 19.5 stays.
float PullBack(float v, float limit) {
    if (v > limit - kEdge) v -= kPullBack;
    if (v < kEdge - limit) v += kPullBack;
    return v;
}
}  // namespace

float EnemyMoveAuto::CheckXPos(float x) {
    return PullBack(x, Limits().x);
}
float EnemyMoveAuto::CheckYPos(float y) {
    return PullBack(y, Limits().y);
}
