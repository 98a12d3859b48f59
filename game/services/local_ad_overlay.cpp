/*
 * Runs one rewarded showing on screen and reports its outcome to the LocalAdSession. Present
 * builds the overlay, hands the session to a LocalAdCountdown and activates the root; Update then
 * counts down to Earn, and both the close button and the destruction of the overlay lead to the
 * session's Close. The open root is held in g_current, so another Present replaces the overlay
 * that is showing.
 */
#include "game/services/local_ad_overlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_kit.h"
#include "game/art/battle_art.h"
#include "game/ui/palette.h"
#include "game/ui/ui_kit.h"

namespace {
constexpr Color kDarkText = Palette::kNavy;
constexpr Color kDimText = Palette::kPanelEdge;
constexpr float kTurnDegreesPerSecond = 90;

Ref<GameObject> g_current;
}  // namespace

void LocalAdCountdown::Update() {
    // Done before the session test, so the turret keeps turning after the reward is earned.
    if (GameObject* spinner = go_spinner.get())
        spinner->transform.SetLocalRotation(spinner->transform.localRotation() +
                                            kTurnDegreesPerSecond * Time::unscaledDeltaTime);
    // Once earned() is true, later frames stop here, so Earn is not called again and the message
    // stays.
    if (!session || session->earned() || session->closed()) return;
    remaining -= Time::unscaledDeltaTime;
    if (remaining <= 0) {
        remaining = 0;
        session->Earn();
    }
    ShowRemaining();
}

void LocalAdCountdown::ShowRemaining() {
    Label* label = text_countdown.get();
    if (!label || !session) return;
    if (session->earned()) {
        label->text = "Reward earned!\nClose the ad to collect it";
    } else {
        // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; 0 does not show while time
        // remains.
        label->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining)));
    }
}

void LocalAdCountdown::Close() {
    // Destroying the object leads to OnDestroy, which closes the session again, so
    // LocalAdSession::Close has to accept a second call.
    if (session) session->Close();
    Destroy(gameObject);
}

void LocalAdCountdown::OnDestroy() {
    // A scene load that takes the overlay away closes the showing too, so the ad always ends.
    if (session) session->Close();
    session.reset();
    // Present may have stored a newer root before the old overlay's OnDestroy runs; the comparison
    // stops the old one from clearing it.
    if (g_current.get() == gameObject) g_current = nullptr;
}

namespace LocalAdOverlay {
void Present(std::shared_ptr<LocalAdSession> session) {
    if (GameObject* old = g_current.get()) Destroy(old);
    // Kept inactive until everything is wired, so no Update runs before the session, label and
    // remaining time are set.
    GameObject* root = GameObject::Create(kRootName, nullptr, /*active=*/false);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<RectTransform>()->Stretch();
    g_current = root;

    // Full screen and a raycast target: nothing under the ad takes a press.
    UiKit::FullScreen("Backdrop", root, ArtKit::kNavy)->SetSprite("white");
    GameObject* card = UiKit::Element("Card", root, UiKit::kCentre, {0, 60}, {920, 1400})->gameObject;
    UiKit::Panel(card, {920, 1400}, "CardBody");
    Label* title = UiKit::Text("Title", card, {0, 520}, {860, 140}, 96, "TURRET ARENA", ArtKit::kPlayerCyan);
    title->fontStyle = FontStyle::Bold;
    UiKit::Text("Tagline", card, {0, 400}, {860, 80}, 44, "Eight turrets. One finger. Nine rivals.",
                Color::White());
    GameObject* spinner =
        UiKit::Icon("Turret", card, "turret_9", {0, 60}, {420, 420}, Color::White())->gameObject;
    UiKit::Text("Pitch", card, {0, -260}, {860, 80}, 40, "Drag to steer. Your turrets do the rest.",
                kDimText);
    UiKit::Text("Sponsor", card, {0, -600}, {860, 60}, 32, "An advertisement for this very game", kDimText);

    // Two lines at most, well inside the screen's edges.
    Label* countdown = UiKit::Text("Countdown", root, {0, -760}, {900, 140}, 48, "", ArtKit::kGold);

    auto* view = root->AddComponent<LocalAdCountdown>();
    view->session = std::move(session);
    view->remaining = view->session ? view->session->watchSeconds : 0;
    view->text_countdown = countdown;
    view->go_spinner = spinner;
    // The button keeps a Ref instead of a bare pointer, so a press after the countdown is gone
    // finds null.
    Ref<LocalAdCountdown> viewRef = view;
    RectTransform* close = UiKit::ButtonFace(kCloseButtonName, root, {1, 1}, {-90, -90}, {120, 120}, "circle",
                                             ArtKit::kPanelEdge, [viewRef] {
                                                 if (LocalAdCountdown* v = viewRef.get()) v->Close();
                                             });
    UiKit::Text("X", close->gameObject, {0, 0}, {120, 120}, 56, "X", kDarkText)->fontStyle = FontStyle::Bold;

    root->SetActive(true);
    card->transform.localScale = {0.9f, 0.9f, 1};
    Tweens::Scale(card->transform, 1, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
    // Written here because ShowRemaining is first reached from an Update; a watch time of 5 starts
    // as "Reward in 5".
    countdown->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(view->remaining)));
}

GameObject* Current() {
    return g_current.get();
}
}  // namespace LocalAdOverlay
