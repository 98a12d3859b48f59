/*
 * Runs a four-step cycle from Update: wait, rest, drag, lift, then wait again. StartHelp plans
 * once, when the wait runs out: it picks an enemy, works out where the ship should stand and turns
 * that trip into a canvas drag. The drag step then plays the stored plan back on hand and ship by
 * equal shares, so an enemy that moves meanwhile is not followed. Finished and interrupted cycles
 * both end in StopHelp.
 */
#include "game/intro/intro_idle_help.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "game/intro/intro.h"
#include "game/intro/intro_enemy_status.h"
#include "game/intro/intro_formation.h"
#include "game/intro/intro_player_move.h"
#include "game/intro/pad_intro.h"

namespace {
void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* go = o.get()) go->SetActive(shown);
}
}  // namespace

// The input query catches a press in the frame it lands, and the pad's pointer id covers a finger
// that stays down. Without a pad, only the press frame counts.
bool IntroIdleHelp::PlayerTouching() const {
    const PadIntro* finger = pad.get();
    return Input::PrimaryDownThisFrame() || (finger && finger->pointerID != PadIntro::kNoPointer);
}

void IntroIdleHelp::Update() {
    Intro* intro = Intro::Instance;
    if (!intro || !intro->isBattleStarted || intro->i_count <= 0) {
        if (isHelping()) StopHelp();
        return;
    }
    if (PlayerTouching()) {
        if (isHelping()) StopHelp();
        idle_ = 0;
        return;
    }
    const float dt = Time::deltaTime;
    // lastCount_ starts at -1, so the first count seen also restarts the wait. A change during a
    // drag only clears idle_ and lets the drag run on.
    if (lastCount_ != intro->i_count) {
        lastCount_ = intro->i_count;
        idle_ = 0;
    }
    switch (phase_) {
        case Phase::Idle:
            idle_ += dt;
            if (idle_ >= kIdleSeconds) StartHelp();
            return;
        case Phase::Rest:
            phaseTime_ += dt;
            if (phaseTime_ >= kRestSeconds) {
                phase_ = Phase::Drag;
                phaseTime_ = 0;
                ShowHand(true, true);
            }
            return;
        case Phase::Drag: {
            phaseTime_ += dt;
            // The ship moves by the share gained since the last frame: going from 0.4 s to 0.8 s
            // is 0.25 to 0.5, a quarter of the drag. Capping at 1 makes the shares add up to
            // exactly one drag, even after a long frame.
            const float done = std::min(phaseTime_ / kDragSeconds, 1.0f);
            const Vector2 step = handDrag_ * (done - dragDone_);
            dragDone_ = done;
            if (RectTransform* hand = intro->rt_handle.get())
                hand->anchoredPosition = handStart_ + handDrag_ * done;
            // The ship moves as the pad moves it under a finger: the screen travel in world units,
            // times the pad's speed.
            IntroPlayerMove* player = ship.get();
            if (player && Camera::main) {
                const Vector3 world = Camera::main->ScreenToWorldVector(step * Canvas::scaleFactor());
                const float speed = pad ? pad->moveSpeed : 1;
                player->transform().SetPosition(player->transform().position() + world * speed);
            }
            if (done >= 1) {
                phase_ = Phase::Lift;
                phaseTime_ = 0;
                ShowHand(true, false);
            }
            return;
        }
        case Phase::Lift:
            phaseTime_ += dt;
            if (phaseTime_ >= kRestSeconds) StopHelp();
            return;
    }
}

void IntroIdleHelp::StartHelp() {
    Intro* intro = Intro::Instance;
    IntroPlayerMove* player = ship.get();
    std::array<IntroFormation::Line, 3> lines;
    if (!intro || !player || !Camera::main || !IntroFormation::LinesOfFire(*player, lines)) {
        // Restarting the wait puts the next try kIdleSeconds away instead of in the next frame.
        idle_ = 0;
        return;
    }
    // The live enemy nearest the ship.
    const Vector2 here = player->transform().position();
    const GameObject* target = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<GameObject>& ref : intro->go_enemy) {
        const GameObject* enemy = ref.get();
        const auto* status = enemy ? enemy->GetComponent<IntroEnemyStatus>() : nullptr;
        if (!status || !status->isLive) continue;
        const float d = Vector2::Distance(here, enemy->transform.position());
        if (d < best) {
            best = d;
            target = enemy;
        }
    }
    if (!target) {
        idle_ = 0;
        return;
    }
    // Where the ship must stand for that enemy to sit on its centre barrel's line, kept inside the
    // screen the way the ship's own clamp would keep it.
    const IntroFormation::Line& centre = lines[1];
    // Subtracting this offset turns a place for the muzzle into one for the ship: an enemy at (2,
    // 8), a barrel along (0, 1) and a muzzle 0.5 above the ship give a goal of (2, 4).
    const Vector2 muzzleOffset = centre.muzzle - here;
    Vector2 goal = Vector2(target->transform.position()) - centre.dir * kAimDistance - muzzleOffset;
    const float marginX = intro->f_wideEndX - 1, marginY = intro->f_wideEndY - 1;
    goal = {std::clamp(goal.x, -marginX, marginX), std::clamp(goal.y, -marginY, marginY)};

    // The hand's drag on the canvas that moves the ship there.
    const float speed = pad ? pad->moveSpeed : 1;
    const Vector2 screen = Camera::main->WorldToScreenPoint({goal.x, goal.y, 0}) -
                           Camera::main->WorldToScreenPoint({here.x, here.y, 0});
    // The drag step multiplies by scale and speed again, which cancels this division: 300 pixels
    // at speed 1.5 and scale 2 become 100 canvas units.
    handDrag_ = screen / (speed * Canvas::scaleFactor());
    // Half the drag lies on either side of the centre: a drag of (100, 200) runs from (-50, 420)
    // to (50, 620).
    handStart_ = Vector2{0, kDragCentreY} - handDrag_ / 2;
    dragDone_ = 0;
    phase_ = Phase::Rest;
    phaseTime_ = 0;
    ++helpCount_;
    if (RectTransform* hand = intro->rt_handle.get()) hand->anchoredPosition = handStart_;
    ShowHand(true, false);
}

void IntroIdleHelp::StopHelp() {
    phase_ = Phase::Idle;
    idle_ = 0;
    ShowHand(false, false);
}

void IntroIdleHelp::ShowHand(bool shown, bool dragging) {
    Intro* intro = Intro::Instance;
    if (!intro) return;
    if (RectTransform* hand = intro->rt_handle.get()) hand->gameObject->SetActive(shown);
    Show(intro->go_guideCaption, shown);
    if (!shown) return;
    if (dragging) {
        intro->AnFinger();
    } else {
        intro->Finger();
    }
}
