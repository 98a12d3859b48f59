/*
 * Plays the demonstration as a chain of delayed calls, each step scheduling the next: the guide
 * appears, makes two drag moves and hides, then the battle starts. The chain then waits for the
 * enemies, whose deaths lower the shared count until DeadCountUpdate schedules the ending. From
 * there the caption's fade, not a timer, leads to the scene change.
 */
#include "game/intro/intro.h"

#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/store/pref_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/intro/intro_player_move.h"
#include "game/saved/saved_keys.h"

namespace {
constexpr float kFadeAlpha = 0.75f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kCaptionDelay = 0.3f;
constexpr float kCaptionSeconds = 0.5f;
constexpr float kCaptionFadeDelay = 1;
constexpr float kCaptionFadeSeconds = 0.8f;

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* go = o.get()) go->SetActive(on);
}
}  // namespace

void Intro::OnEnable() {
    Instance = this;
    // The camera sits on the world origin, so the negated bottom-left corner is the view's half-size.
    if (const Camera* camera = Camera::main) {
        const Vector3 corner = camera->ScreenToWorldPoint({0, 0});
        f_wideEndX = -corner.x;
        f_wideEndY = -corner.y;
    }
    // Taken once at activation, so the enemy list must be filled by then; the ending waits for
    // this count to reach zero.
    i_count = static_cast<int>(go_enemy.size());
    Invoke(&Intro::HandleGuideOn, kGuideDelay);
}

void Intro::OnDestroy() {
    // Cleared only if it still points here, so destroying an old intro does not drop a newer one
    // that has taken its place.
    if (Instance == this) Instance = nullptr;
}

void Intro::HandleGuideOn() {
    if (RectTransform* guide = rt_handle.get()) guide->gameObject->SetActive(true);
    Show(go_guideCaption, true);
    Finger();
    Invoke(&Intro::FingerMove0, kFirstMoveDelay);
}

void Intro::FingerMove0() {
    if (RectTransform* guide = rt_handle.get()) {
        // The tween belongs to the guide's object and may finish after the intro is gone, so the
        // callback holds a Ref and checks it.
        Ref<Intro> self = this;
        Tweens::Float(guide->gameObject, &guide->anchoredPosition.x, kFirstMoveEndX, kMoveSeconds)
            .OnComplete([self] {
                if (Intro* intro = self.get()) intro->Finger();
            });
    }
    // The dragging hand shows while the tween runs; its completion at 2.1 s brings back the
    // resting hand, 0.2 s before the next move begins at 2.3 s.
    AnFinger();
    Invoke(&Intro::FingerMove1, kNextMoveDelay);
}

void Intro::FingerMove1() {
    if (RectTransform* guide = rt_handle.get()) {
        Ref<Intro> self = this;
        Tweens::Vec2(guide->gameObject, &guide->anchoredPosition, kSecondMoveEnd, kMoveSeconds)
            .OnComplete([self] {
                if (Intro* intro = self.get()) intro->Finger();
            });
    }
    AnFinger();
    Invoke(&Intro::FingerMoveFinish, kNextMoveDelay);
}

void Intro::FingerMoveFinish() {
    if (RectTransform* guide = rt_handle.get()) guide->gameObject->SetActive(false);
    Show(go_guideCaption, false);
    Invoke(&Intro::BattlerStart, kBattleDelay);
}

void Intro::BattlerStart() {
    // Saved as the battle starts: a player who quits during it is not shown the intro again.
    PrefStore::Current().SetBool(SavedKeys::kIntroOnce, true);
    isBattleStarted = true;
    if (IntroPlayerMove* ship = IntroPlayerMove::Instance) ship->ShootingStart();
    for (const Ref<GameObject>& entry : go_enemy) {
        GameObject* enemy = entry.get();
        if (!enemy) continue;
        // Shrunk before activation, so the enemy never shows at full size before it pops in.
        enemy->transform.localScale = {0, 0, 0};
        enemy->SetActive(true);
        Tweens::Scale(enemy->transform, 1, kPopSeconds);
    }
}

void Intro::DeadCountUpdate() {
    // With three enemies the calls see 2, 1 and 0, and only the last schedules the ending.
    if (i_count == 0) Invoke(&Intro::Ending, kEndingDelay);
}

void Intro::Ending() {
    if (Image* fade = img_fade.get()) {
        fade->gameObject->SetActive(true);
        Tweens::Alpha(fade->gameObject, &fade->color, kFadeAlpha, kFadeSeconds);
    }
    RectTransform* caption = rt_text.get();
    // Without a caption or a label no fade could complete and call SceneExit, so both cases leave
    // at once.
    if (!caption) {
        SceneExit();
        return;
    }
    caption->gameObject->SetActive(true);
    Tweens::Scale(caption->gameObject->transform, 1, kCaptionSeconds).Delay(kCaptionDelay);
    Label* text = caption->gameObject->GetComponent<Label>();
    if (!text) text = caption->gameObject->GetComponentInChildren<Label>();
    if (!text) {
        SceneExit();
        return;
    }
    Ref<Intro> self = this;
    // Starts at 1 s, after the caption has finished growing at 0.8 s, and ends at 1.8 s, when the
    // scene changes.
    Tweens::Alpha(text->gameObject, &text->color, 0, kCaptionFadeSeconds)
        .Delay(kCaptionFadeDelay)
        .OnComplete([self] {
            if (Intro* intro = self.get()) intro->SceneExit();
        });
}

void Intro::SceneExit() {
    SceneManager::LoadScene("Upgrade");
}

void Intro::Finger() {
    Show(go_hand0, true);
    Show(go_hand1, false);
}

void Intro::AnFinger() {
    Show(go_hand1, true);
    Show(go_hand0, false);
}
