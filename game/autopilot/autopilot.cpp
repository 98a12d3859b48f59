#include "game/autopilot/autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_status.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/player_move_manager.h"
#include "game/config/pilot_kinds.h"
#include "game/results/ending_ui_manager.h"

namespace {
constexpr float kReach = 6.5f;
constexpr float kStandOff = 4.0f;  ///< hold this far from the target: inside the reach, off its blade
constexpr float kCrowding = 3.2f;  ///< closer than this, any ship pushes the pilot away

Vector2 PadCentre() {
    return {Screen::width * 0.5f, Screen::height * 0.3f};
}

/// Where to hold so that `target` sits `standOff` out along the line of one of the ship's mounted
/// turrets (they fire straight outward and the ship never turns): the nearest such place to `ship`.
/// Without a mounted turret, `standOff` short of the target on the straight line.
Vector2 FiringPlace(Vector2 ship, Vector2 target, float standOff) {
    const Vector2 back = ship - target;
    const float length = back.Length();
    Vector2 best = length > 1e-4f ? target + back / length * standOff : ship;
    float bestDistance = 1e30f;
    if (const InGameManager* battle = InGameManager::Instance) {
        for (const Ref<GameObject>& turret : battle->list_goTurret) {
            const GameObject* t = turret.get();
            if (!t) continue;
            const Vector2 out = Mathf::Rotate({0, 1}, t->transform.rotation());
            const Vector2 place = target - out * standOff;
            const float d = Vector2::Distance(place, ship);
            if (d < bestDistance) {
                bestDistance = d;
                best = place;
            }
        }
    }
    return best;
}
}  // namespace

Vector2 Autopilot::DesiredDirection(Vector2 ship, float xLimit, float yLimit, float wallMargin,
                                    float standOffShare) {
    Vector2 goal = ship;
    Vector2 away;  // sum of pushes from ships that crowd us (their assist blades and rams hurt)
    const EnemyManager* roster = EnemyManager::Instance;
    float bestHP = 1e30f, bestDistance = 1e30f;
    bool inReach = false;
    if (roster) {
        for (const auto& ref : roster->go_enemy) {
            const GameObject* enemy = ref.get();
            if (!enemy || !enemy->activeInHierarchy()) continue;
            const EnemyStatus* status = enemy->GetComponent<EnemyStatus>();
            if (!status || !status->isLive) continue;
            const Vector2 at = enemy->transform.position();
            const float d = Vector2::Distance(at, ship);
            if (d < kCrowding && d > 1e-3f) away += (ship - at) / d * ((kCrowding - d) / kCrowding);
            const bool reach = d < kReach;
            // Weakest within reach first; with nobody in reach, the nearest.
            if (reach && (!inReach || status->f_hp < bestHP)) {
                inReach = true;
                bestHP = status->f_hp;
                goal = at;
            } else if (!inReach && d < bestDistance) {
                bestDistance = d;
                goal = at;
            }
        }
    }
    // Hold off the target, inside the reach, with a turret lined up on it rather than ramming it.
    Vector2 dir = goal == ship ? Vector2{} : FiringPlace(ship, goal, kStandOff * standOffShare) - ship;
    const float length0 = dir.Length();
    if (length0 > 1e-4f) dir = dir / std::max(length0, 1.0f);  // slows down as it arrives
    dir += away * 4;
    if (ship.x > xLimit - wallMargin) dir.x -= 3;
    if (ship.x < -xLimit + wallMargin) dir.x += 3;
    if (ship.y > yLimit - wallMargin) dir.y -= 3;
    if (ship.y < -yLimit + wallMargin) dir.y += 3;
    const float length = dir.Length();
    return length > 1e-4f ? dir / length : Vector2{0, 0};
}

void Autopilot::Awake() {
    const PilotKinds::Flying flying = PilotKinds::FlyingOf(PilotKinds::skill);
    f_wallMargin = flying.wallMargin;
    // One stream per battle of the run, seeded from the run's seed: the same career flies the same way.
    noise_.seed(static_cast<std::mt19937::result_type>(Random::SeedValue() * 7919 + Time::frameCount));
}

Vector2 Autopilot::Steer(Vector2 wantedNow) {
    const PilotKinds::Flying flying = PilotKinds::FlyingOf(PilotKinds::skill);
    const auto now = static_cast<float>(Time::time);
    wanted_.emplace_back(now, wantedNow);
    // Answer the situation as it was `reactionSeconds` ago: the newest wish at least that old.
    while (wanted_.size() > 1 && wanted_[1].first <= now - flying.reactionSeconds) wanted_.pop_front();
    Vector2 dir = wanted_.front().second;
    if (flying.noise <= 0 || dir.Length() < 1e-4f) return dir;
    // The error wanders and drifts back: a hand that overshoots and corrects, not a shaking one.
    std::normal_distribution<float> step(0.0f, 1.0f);
    const float dt = std::max(Time::deltaTime, 1e-4f);
    wander_ += -wander_ * dt * 1.5f + step(noise_) * flying.noise * 2.2f * std::sqrt(dt);
    return Mathf::Rotate(dir, wander_ * kRad2Deg);
}

void Autopilot::Update() {
    if (EndingUIManager* results = EndingUIManager::Instance;
        results && results->gameObject->activeInHierarchy()) {
        PlayResults(*results);
        return;
    }
    const PlayerMoveManager* ship = PlayerMoveManager::Instance;
    const InGameManager* arena = InGameManager::Instance;
    if (!ship || !arena || !ship->isPlayerLive) return;
    if (!isDown_) {
        finger_ = PadCentre();
        Input::Push({PointerPhase::Down, kPointerId, finger_});
        isDown_ = true;
        holdTime_ = 0;
        return;
    }
    holdTime_ += Time::deltaTime;
    const Vector2 dir =
        Steer(DesiredDirection(ship->transform().position(), arena->f_xLimit, arena->f_yLimit, f_wallMargin,
                               PilotKinds::FlyingOf(PilotKinds::skill).standOff));
    const float orthographic = Camera::main ? Camera::main->orthographicSize : 8.5f;
    const float pixelsPerUnit = Screen::height / (2 * orthographic);
    const float pixels = f_speed * Time::deltaTime * pixelsPerUnit / 1.2f;
    finger_ += dir * pixels;
    const Vector2 centre = PadCentre();
    // Re-centre the finger before it leaves the drag area (and now and then, like a thumb does).
    if (Vector2::Distance(finger_, centre) > Screen::height * 0.25f || holdTime_ > 4) {
        Input::Push({PointerPhase::Up, kPointerId, finger_});
        isDown_ = false;
        return;
    }
    Input::Push({PointerPhase::Move, kPointerId, finger_});
}

void Autopilot::OnDisable() {
    if (isDown_) Input::Push({PointerPhase::Up, kPointerId, finger_});
    isDown_ = false;
}
