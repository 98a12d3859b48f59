#include "game/results/results_moment.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/results/confetti.h"
#include "game/results/ending_ui_manager.h"
#include "game/ui/palette.h"

namespace {
constexpr Color kGold = Palette::kGold;
constexpr Color kDefeatRed = Color::Hex(0xFF5A6E);
constexpr float kTitleDelay = 0.15f;
constexpr float kPointerDelay = 0.8f;  // with the wheel
constexpr float kConfettiDelay = 0.3f;

void PopIn(GameObject* o, float delay) {
    if (!o) return;
    o->transform.localScale = {0, 0, 0};
    Tweens::Scale(o->transform, 1, 0.5f).Delay(delay).SetEase(Ease::OutBack);
}
}  // namespace

void ResultsMoment::OnEnable() {
    const EndingUIManager* ui = ending.get();
    victory_ = ui && ui->Rank() == 1;
    if (Label* title = text_title.get()) {
        title->text = victory_ ? kVictory : kDefeated;
        title->color = victory_ ? kGold : kDefeatRed;
        PopIn(title->gameObject, kTitleDelay);
    }
    if (Image* backdrop = img_backdrop.get()) {
        backdrop->gameObject->SetActive(true);
        backdrop->color = Color::Black().WithAlpha(0);
        // A moment later than the screen's own dimmer, so a death's explosion is still seen.
        Tweens::Alpha(backdrop->gameObject, &backdrop->color, kBackdropAlpha, 0.6f).Delay(0.35f);
    }
    PopIn(go_pointer.get(), kPointerDelay);

    if (InGameUIMgr* hud = InGameUIMgr::Instance) {
        // The board would read through the dimmer under the rank: the rank says it all now.
        if (GameObject* board = hud->go_rankingBoard.get()) board->SetActive(false);
        // The coin counter rises above the screen: the paid coins fly to it and count up there.
        if (GameObject* coins = hud->go_coinGroup.get()) coins->SetParent(gameObject, false);
    }
    if (victory_) Invoke(&ResultsMoment::ThrowConfetti, kConfettiDelay);
}

void ResultsMoment::ThrowConfetti() {
    if (Confetti* c = confetti.get()) c->Burst({0, 560});
}
