/*
 * Drives the hangar's main screen. Enabling it publishes Instance and fills the screen from the
 * store and the game data: tutorial or gift, balances, stage locks. After that it reacts to button
 * handlers, which slide the select and upgrade panels, carry the ship preview between their
 * anchors, load the battle, or erase progress and restart. Managers and scene references may be
 * absent, so they are tested before use.
 */
#include "game/hangar/home_ui.h"

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/scene_manager.h"
#include "engine/store/pref_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/battle/player_move_manager.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/stage_locks.h"
#include "game/hangar/turret_button_manager.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/services/sound_manager.h"

namespace {
// An empty reference is skipped, so callers can switch optional objects without testing them
// first.
void SetActive(const Ref<GameObject>& o, bool active) {
    if (GameObject* go = o.get()) go->SetActive(active);
}
}  // namespace

void HomeUI::OnEnable() {
    Instance = this;
    // The ship does no battle setup while a hangar controller is up.
    PlayerMoveManager::HangarScreenExists = [] { return HomeUI::Instance != nullptr; };
    // Runs after Instance is set, because the objects Setting activates may look this screen up.
    Setting();
}

void HomeUI::OnDestroy() {
    // The test keeps a newer screen registered if it was enabled before this one was destroyed.
    if (Instance == this) Instance = nullptr;
}

void HomeUI::Setting() {
    PrefStore& store = PrefStore::Current();
    isTutorialFinished = store.GetBool(SavedKeys::kTutorialFinished, SavedKeys::kTutorialFinishedDefault);
    if (isTutorialFinished) {
        SetActive(go_tutorialGroup, false);
        SetActive(go_tutorialScript, false);
        // Activating the panel is what triggers FreeGift::OnEnable, which counts the visit and may
        // open the popup; during the tutorial no visit is counted.
        SetActive(go_freeGift, true);
    } else {
        SetActive(go_tutorialScript, true);
        SetActive(go_freeGift, false);
    }
    const GameDataManager* data = GameDataManager::Instance;
    const int coins = data ? data->i_coin : 0;
    ShowCoins(coins);
    // ShowCoins changes only the label, so the amount on display is recorded separately.
    i_prevCoinValue = coins;
    if (Label* trophies = text_trophyValue.get()) trophies->text = FormatN0(data ? data->i_trophy : 0);
    if (SoundManager::Instance) SoundManager::Instance->StopBGM(false, 1);
    if (isTutorialFinished) Daily();
    SelectLockSetting();
}

// Locks every stage first, then opens those the trophy count allows, so a second call also closes
// a stage that no longer qualifies. The button list may be shorter than the lock list; the extra
// locks are still switched.
void HomeUI::SelectLockSetting() {
    for (std::size_t i = 0; i < go_selectLock.size(); ++i) {
        SetActive(go_selectLock[i], true);
        if (i < btn_SelectLock.size())
            if (Button* button = btn_SelectLock[i].get()) button->interactable = false;
    }
    // Without a data manager the locks are judged at 0 trophies.
    const int trophies = GameDataManager::Instance ? GameDataManager::Instance->i_trophy : 0;
    for (std::size_t i = 0; i < go_selectLock.size(); ++i) {
        if (!StageLocks::IsOpen(static_cast<int>(i), trophies)) continue;
        SetActive(go_selectLock[i], false);
        if (i < btn_SelectLock.size())
            if (Button* button = btn_SelectLock[i].get()) button->interactable = true;
    }
}

void HomeUI::ShowCoins(long long value) {
    if (Label* coins = text_coinValue.get()) coins->text = FormatN0(value);
}

// Panel switch ---------------------------------------------------------------------------------------

void HomeUI::KillPanelTweens() {
    // Both slides must stop before new ones start. If Back is pressed while Select's slide is
    // still hiding the upgrade panel, that slide's completion would switch off the panel just
    // brought back.
    if (RectTransform* select = rt_selectGroup.get()) Tweens::Kill(select->gameObject);
    if (RectTransform* upgrade = rt_upgradeGroup.get()) Tweens::Kill(upgrade->gameObject);
}

namespace {
/// Slides `panel`'s anchored x to `x`; with `hideAtEnd`, the panel goes inactive when it arrives.
void SlidePanel(RectTransform* panel, float x, bool hideAtEnd) {
    if (!panel) return;
    // An incoming panel is shown before it moves, so the whole slide is visible; an outgoing one
    // stays on until it arrives.
    if (!hideAtEnd) panel->gameObject->SetActive(true);
    // The target repeats the current y, so only x changes.
    Tween slide = Tweens::Vec2(panel->gameObject, &panel->anchoredPosition, {x, panel->anchoredPosition.y},
                               HomeUI::kSwitchSeconds);
    if (hideAtEnd) {
        // The callback holds a Ref rather than the raw pointer and tests it, since the panel may
        // be gone by the time the slide ends.
        Ref<GameObject> object = panel->gameObject;
        slide.OnComplete([object] {
            if (object) object->SetActive(false);
        });
    }
}
}  // namespace

void HomeUI::MovePreviewTo(GameObject* anchor) {
    PlayerMoveManager* ship = PlayerMoveManager::Instance;
    if (!ship || !anchor) return;
    GameObject* preview = ship->gameObject;
    // A glide still running towards the other anchor must not pull the preview off this one.
    Tweens::Kill(preview);
    // Keeping the world position avoids a jump at the change of parent; the tween to local zero
    // then glides the ship onto the anchor.
    preview->SetParent(anchor, /*worldPositionStays=*/true);
    Tweens::LocalMove(preview->transform, {0, 0, 0}, kSwitchSeconds);
    // Keeping the world pose can alter the local scale under a differently scaled anchor, so it is
    // eased back to 1.
    Tweens::Scale(preview->transform, 1.0f, kSwitchSeconds);
}

// Both panels travel left here, and GetBtnBackToUpgrade mirrors it. On a canvas 1000 units wide,
// select ends at 0 and upgrade at -1000; going back puts them at 1000 and 0.
void HomeUI::GetBtnSelect() {
    HangarSound::Play("btn");
    SetActive(go_battleBTN, false);
    SetActive(go_backBTN, true);
    KillPanelTweens();
    SlidePanel(rt_selectGroup.get(), 0, false);
    SlidePanel(rt_upgradeGroup.get(), -Canvas::size().x, true);
    MovePreviewTo(tr_cam_select.get());
}

void HomeUI::GetBtnBackToUpgrade() {
    HangarSound::Play("btn");
    SetActive(go_battleBTN, true);
    SetActive(go_backBTN, false);
    KillPanelTweens();
    SlidePanel(rt_selectGroup.get(), Canvas::size().x, true);
    SlidePanel(rt_upgradeGroup.get(), 0, false);
    MovePreviewTo(tr_cam_upgrade.get());
}

// Battle start -----------------------------------------------------------------------------------------

void HomeUI::GetBtnSelectGame(int index) {
    HangarSound::Play("btn");
    // Stored before the load, so the choice is in place when the battle scene starts. Without a
    // data manager the index is only logged.
    if (GameDataManager::Instance) GameDataManager::Instance->i_selectLevel = index;
    Log("Go, Select = {}", index);
    SceneManager::LoadScene("Game");
}

// Starts a battle without touching i_selectLevel, so the level chosen earlier stays in force.
void HomeUI::GetBtnGame() {
    HangarSound::Play("btn");
    SceneManager::LoadScene("Game");
}

// Ad overlays --------------------------------------------------------------------------------------------

void HomeUI::AdLoading() {
    SetActive(go_adLoading, true);
    // The overlay takes itself down after 3 seconds, even if no ad result arrives.
    Invoke(&HomeUI::AdLoadingClose, 3);
}

void HomeUI::AdLoadingClose() {
    SetActive(go_adLoading, false);
}

void HomeUI::AdloadingFalse() {
    // The loading overlay goes first, so the failure notice does not appear together with it.
    AdLoadingClose();
    AdsFail();
}

// Also called by FreeGift::GetBtnAds when no ad manager exists.
void HomeUI::AdsFail() {
    SetActive(go_adsFail, true);
}

void HomeUI::AdsFailClose() {
    SetActive(go_adsFail, false);
}

// Reset
// ------------------------------------------------------------------------------------------------------

void HomeUI::GetBtnResetAsk() {
    GameObject* confirm = go_resetConfirm.get();
    if (!confirm) return;
    HangarSound::Play("popupopen");
    confirm->SetActive(true);
    if (RectTransform* popup = rt_resetPopup.get()) {
        // Reopening during an earlier opening animation must restart from zero, so the old tween
        // is stopped before the scale is reset.
        Tweens::Kill(popup->gameObject);
        popup->transform().localScale = {0, 0, 0};
        Tweens::Scale(popup->transform(), 1.0f, 0.3f).SetEase(Ease::OutBack);
    }
}

void HomeUI::GetBtnResetCancel() {
    HangarSound::Play("btn");
    SetActive(go_resetConfirm, false);
}

void HomeUI::GetBtnReset() {
    // Nothing may be pressed between the erase and "Load": the old managers would write their
    // in-memory state into the emptied store.
    SetActive(go_resetConfirm, false);
    SetActive(go_resetBlock, true);
    if (GameDataManager::Instance) GameDataManager::Instance->DataReset();
    // The reload is delayed, and the block stays up for the whole wait.
    Invoke(&HomeUI::Restart, kRestartDelay);
}

void HomeUI::Restart() {
    SceneManager::LoadScene("Load");
}

// The turret lists' part
// --------------------------------------------------------------------------------

void HomeUI::CardsRefresh() {
    // Does nothing while no turret list manager is registered.
    if (TurretButtonManager::Instance) TurretButtonManager::Instance->ButtonsUpdate();
}

void HomeUI::SellListRebuild() {
    if (TurretButtonManager::Instance) TurretButtonManager::Instance->GetBtnSell();
}
