/*
 * Leads the player through consent, buying, mounting, upgrading and a reward, by laying its own
 * buttons over the hangar's real ones. Each handler passes TakePress, does the real work through
 * the hangar's managers, then either points at the next button or sets the next step and schedules
 * it with Invoke. The shared state is i_tutorial_step with pressesTaken_, so each step change must
 * also reset the count. When a card is not there or a payment fails, the sequence moves on instead
 * of waiting for a press that cannot come.
 */
#include "game/hangar/tutorial.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/render/camera.h"
#include "engine/store/pref_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_geometry.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/home_ui.h"
#include "game/hangar/slot_equip.h"
#include "game/hangar/store_turret_button_setting_self.h"
#include "game/hangar/turret_button_manager.h"
#include "game/hangar/turret_button_setting_self.h"
#include "game/hangar/turret_change_button_self_setting.h"
#include "game/hangar/turret_changer.h"
#include "game/hangar/turrret_change_tap_ui.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/pending_payment.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/saved/turret_data_manager.h"

namespace {
void SetActive(const Ref<GameObject>& o, bool active) {
    if (GameObject* go = o.get()) go->SetActive(active);
}

/// Pops `popup` in: scale 0, shown, back-out to 1.
void PopIn(RectTransform* popup, float duration, float delay) {
    if (!popup) return;
    // A tween left running on the popup would fight the new one over its scale.
    Tweens::Kill(popup->gameObject);
    // Shrunk before it is shown, so it does not flash at full size while the delay runs.
    popup->transform().localScale = {0, 0, 1};
    popup->gameObject->SetActive(true);
    Tweens::Scale(popup->transform(), 1.0f, duration).SetEase(Ease::OutBack).Delay(delay);
}

/// Shrinks `popup` away and hides it when it is gone.
void PopOut(RectTransform* popup, float duration) {
    if (!popup) return;
    // The callback holds a Ref and tests it, because the popup may be destroyed before the tween
    // ends.
    Ref<GameObject> object = popup->gameObject;
    Tweens::Scale(popup->transform(), 0.0f, duration).OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

template <typename Card>
Card* FirstCard(const std::vector<Ref<GameObject>>& list) {
    // Skips empty refs, destroyed objects and objects without the wanted component, and returns
    // null when nothing remains; callers must handle that.
    for (const Ref<GameObject>& ref : list)
        if (ref && !ref->isDestroyed())
            if (Card* card = ref->GetComponent<Card>()) return card;
    return nullptr;
}

// Looks for the inventory entry, not the turret type, so two turrets of one type are told apart.
bool IsMounted(int entry) {
    const PlayerDataManager* player = PlayerDataManager::Instance;
    if (!player) return false;
    const auto& entries = player->i_player_turret_equipped_upgradebutton_index;
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}
}  // namespace

void Tutorial::OnEnable() {
    SetActive(go_tutorial, true);
    i_tutorial_step = 0;
    // With step and count both 0, the consent button is the only one whose press TakePress
    // accepts.
    pressesTaken_ = 0;
    equipEntry_ = equipType_ = upgradeEntry_ = -1;
    HandleOff();
    InActiveAll();
    OrderStart();
}

// Lets each button act once and only in its turn. In step 1 the store tab asks for (1, 0) and
// raises the count to 1; a second tap on it is then refused, and the buy button's (1, 1) is
// accepted.
bool Tutorial::TakePress(int step, int press) {
    if (i_tutorial_step != step || pressesTaken_ != press) return false;
    ++pressesTaken_;
    return true;
}

void Tutorial::InActiveAll() {
    for (const Ref<GameObject>* o : {&go_point0, &go_point1, &go_btn_BUY, &go_btn_equip, &go_btn_upgrade})
        SetActive(*o, false);
    if (rt_finishPopup) rt_finishPopup->gameObject->SetActive(false);
    if (img_fade) img_fade->gameObject->SetActive(false);
    if (rt_gdpr_popup) rt_gdpr_popup->gameObject->SetActive(false);
    MenuAllOff();
}

void Tutorial::OrderStart() {
    GDPROn();
}

void Tutorial::ImgFade() {
    Image* fade = img_fade.get();
    if (!fade) return;
    Tweens::Kill(fade->gameObject);
    // Restarts from fully clear, which is why the later steps call this only when the image is
    // hidden: a screen already dimmed would otherwise blink.
    fade->color = Color(0, 0, 0, 0);
    fade->gameObject->SetActive(true);
    Tweens::Alpha(fade->gameObject, &fade->color, kFadeAlpha, 0.3f);
}

// Step 0: the consent popup ---------------------------------------------------------------------------

void Tutorial::GDPROn() {
    ImgFade();
    PopIn(rt_gdpr_popup.get(), 0.4f, 0.1f);
}

void Tutorial::GetBtnGDPRClose() {
    if (!TakePress(0, 0)) return;
    PopOut(rt_gdpr_popup.get(), 0.3f);
    // The step advances at once although its screen comes later, so a second tap on the closing
    // popup is refused.
    i_tutorial_step = 1;
    pressesTaken_ = 0;
    Invoke(&Tutorial::Step_Stroe, kNextStepDelay);
}

// The tab copies --------------------------------------------------------------------------------------

void Tutorial::MenuAllON() {
    for (const Ref<GameObject>* o : {&go_menu_upgrade, &go_menu_change, &go_menu_sell, &go_menu_buy})
        SetActive(*o, true);
    // Run after the copies are switched on, to give them the place and look of the real tabs
    // before they are used.
    MenuMirror();
}

void Tutorial::MenuAllOff() {
    for (const Ref<GameObject>* o : {&go_menu_upgrade, &go_menu_change, &go_menu_sell, &go_menu_buy})
        SetActive(*o, false);
}

// The copies stay visible but take no press. Each step calls this and then enables the single tab
// it wants.
void Tutorial::MenuInActiveAll() {
    for (const Ref<GameObject>* o : {&go_menu_upgrade, &go_menu_change, &go_menu_sell, &go_menu_buy})
        SetInteractable(*o, false);
}

void Tutorial::SetInteractable(const Ref<GameObject>& o, bool interactable) {
    if (GameObject* go = o.get())
        if (Button* button = go->GetComponent<Button>()) button->interactable = interactable;
}

// Copies position and selected look from the real tabs, so it must run again after each tab change
// made through the list manager.
void Tutorial::MenuMirror() {
    const TurretButtonManager* lists = TurretButtonManager::Instance;
    if (!lists) return;
    const Ref<Button>* real[4] = {&lists->btn_upgradeTap, &lists->btn_storeTap, &lists->btn_sellTap,
                                  &lists->btn_changeTap};
    // Has to keep the order of the array above: upgrade, store, sell, change. The two picture
    // arrays, img_menu_active and img_menu_inactive, are read with the same index.
    const Ref<GameObject>* copy[4] = {&go_menu_upgrade, &go_menu_buy, &go_menu_sell, &go_menu_change};
    for (size_t i = 0; i < 4; ++i) {
        const Button* tab = real[i]->get();
        GameObject* mine = copy[i]->get();
        if (!tab || !mine) continue;
        auto* mineRect = mine->GetComponent<RectTransform>();
        const auto* tabRect = tab->gameObject->GetComponent<RectTransform>();
        if (mineRect && tabRect) UiGeometry::PlaceOver(*mineRect, *tabRect);
        const bool selected = !tab->interactable;  // the selected tab is the one that takes no press
        if (img_menu_active[i]) img_menu_active[i]->gameObject->SetActive(selected);
        if (img_menu_inactive[i]) img_menu_inactive[i]->gameObject->SetActive(!selected);
    }
}

// Pointing --------------------------------------------------------------------------------------------

void Tutorial::PointAt(GameObject* target) {
    RectTransform* hand = rt_handle.get();
    if (!hand || !target) return;
    // From here on the hand is a child of the target, so it moves with it and vanishes when the
    // target is hidden. Scale and rotation are reset below because the local values would
    // otherwise carry over from the previous target.
    hand->gameObject->SetParent(target, /*worldPositionStays=*/false);
    // The fingertip just inside the target's lower edge, the hand below it: the caption and the price
    // it points at stay in sight.
    hand->anchorMin = hand->anchorMax = kHandAnchor;
    hand->anchoredPosition = {0, kHandTipInset};
    hand->transform().localScale = {1, 1, 1};
    hand->transform().SetLocalRotation(0);
    // Also shows the hand and starts its blinking afresh, so callers need only PointAt.
    handleFinger(kFingerDelay, kAnFingerDelay);
}

void Tutorial::PlaceOver(GameObject* overlay, GameObject* target) {
    if (!overlay) return;
    // Shown even when the target is null or has no rect; the overlay then stays where it was, and
    // the player can still press it.
    overlay->SetActive(true);
    auto* mine = overlay->GetComponent<RectTransform>();
    const auto* theirs = target ? target->GetComponent<RectTransform>() : nullptr;
    if (mine && theirs) UiGeometry::PlaceOver(*mine, *theirs);
}

void Tutorial::handleFinger(float fingerDelay, float anFingDelay) {
    if (rt_handle) rt_handle->gameObject->SetActive(true);
    // One blink chain at a time: a second one would switch the same two hand pictures at its own
    // pace.
    if (isBlinking_) StopRoutine(cor_finger_);
    isBlinking_ = true;
    cor_finger_ = StartRoutine(Finger(fingerDelay, anFingDelay));
}

void Tutorial::HandleOff() {
    if (isBlinking_) StopRoutine(cor_finger_);
    isBlinking_ = false;
    if (rt_handle) rt_handle->gameObject->SetActive(false);
}

Routine Tutorial::Finger(float delay, float anDelay) {
    SetActive(go_handle0, true);
    SetActive(go_handle1, false);
    co_await Seconds{delay};
    // Hands over to the other half and stores that routine, so cor_finger_ names the one now
    // waiting and stopping it ends the whole blink. The two delays swap places at each handover,
    // which lets each picture keep its own duration.
    cor_finger_ = StartRoutine(AnFinger(anDelay, delay));
}

Routine Tutorial::AnFinger(float delay, float returnDelay) {
    SetActive(go_handle0, false);
    SetActive(go_handle1, true);
    co_await Seconds{delay};
    cor_finger_ = StartRoutine(Finger(returnDelay, delay));
}

// Step 1: buy -----------------------------------------------------------------------------------------

void Tutorial::Step_Stroe() {
    // Usually still dimmed from the consent popup, in which case the fade is left alone.
    if (img_fade && !img_fade->gameObject->activeSelf()) ImgFade();
    MenuAllON();
    MenuInActiveAll();
    SetInteractable(go_menu_buy, true);
    if (rt_handle) rt_handle->gameObject->SetActive(true);
    PointAt(go_menu_buy.get());
}

void Tutorial::GetBtnStore() {
    if (!TakePress(1, 0)) return;
    SetInteractable(go_menu_buy, false);
    TurretButtonManager* lists = TurretButtonManager::Instance;
    // Must come before the search below, since this call builds the store cards that FirstCard
    // looks through.
    if (lists) lists->GetBtnStore();
    MenuMirror();
    const auto* card = lists ? FirstCard<StoreTurretButtonSettingSelf>(lists->list_btn_store) : nullptr;
    // Without a card there is nothing to lay the buy button over, so the purchase is passed over
    // and the mount step is scheduled.
    if (!card || !card->btn_buy) {
        LogWarning("Tutorial: the store has no card to point at; going on to the change tab");
        HandleOff();
        i_tutorial_step = 2;
        pressesTaken_ = 0;
        Invoke(&Tutorial::Step_Change, kNextStepDelay);
        return;
    }
    // The label shows the same constant that GetBtnTurretBuy charges. The card underneath lends
    // only its button's position; the turret given is kTurretType.
    if (Label* price = text_buyPrice.get()) price->text = FormatN0(kTurretPrice);
    PlaceOver(go_btn_BUY.get(), card->btn_buy->gameObject);
    PointAt(go_btn_BUY.get());
}

void Tutorial::GetBtnTurretBuy() {
    if (!TakePress(1, 1)) return;
    HandleOff();
    HangarSound::Play("btn");
    GameDataManager* data = GameDataManager::Instance;
    // TrySpend comes first, so a balance that is too small adds no turret. The step advances
    // either way, and the change tab then works with whatever turrets are owned.
    if (data && data->TrySpend(kTurretPrice)) {
        if (HomeUI::Instance) HomeUI::Instance->CoinUse();
        if (TurretDataManager::Instance) TurretDataManager::Instance->BUYNEWTurret(kTurretType);
    } else {
        LogWarning("Tutorial: {} coins are needed for the first turret; nothing bought", kTurretPrice);
    }
    SetActive(go_btn_BUY, false);
    i_tutorial_step = 2;
    pressesTaken_ = 0;
    Invoke(&Tutorial::Step_Change, kNextStepDelay);
}

// Step 2: mount ---------------------------------------------------------------------------------------

void Tutorial::Step_Change() {
    if (img_fade && !img_fade->gameObject->activeSelf()) ImgFade();
    // Clears the flag on the tab of the step before, so the change tab is the one copy that takes
    // a press.
    MenuInActiveAll();
    SetInteractable(go_menu_change, true);
    PointAt(go_menu_change.get());
}

void Tutorial::GetBtnEquipTap() {
    if (!TakePress(2, 0)) return;
    SetInteractable(go_menu_change, false);
    TurretButtonManager* lists = TurretButtonManager::Instance;
    if (lists) lists->GetBtnChange();
    MenuMirror();
    // The first turret no slot holds yet (the first card for a new player).
    const TurretChangeButtonSelfSetting* card = nullptr;
    if (lists)
        for (const Ref<GameObject>& ref : lists->list_btn_change) {
            const auto* each =
                ref && !ref->isDestroyed() ? ref->GetComponent<TurretChangeButtonSelfSetting>() : nullptr;
            // With entry 0 mounted and entry 1 free, the loop passes the first card and stops at
            // the second.
            if (each && !IsMounted(each->i_myIndex)) {
                card = each;
                break;
            }
        }
    if (!card || !card->go_equipBTN) {
        LogWarning("Tutorial: no turret waits for a slot; going on to the upgrade tab");
        SkipToUpgrade();
        return;
    }
    // Kept as plain numbers, because the equip press comes only after the marks have played and
    // should not depend on this card still existing.
    equipEntry_ = card->i_myIndex;
    equipType_ = card->i_myTurretType;
    SlotChange();
    PlaceOver(go_btn_equip.get(), card->go_equipBTN.get());
    PlacePoints(*card);
}

// The same handover that GetBtnEquip ends with, but with nothing mounted.
void Tutorial::SkipToUpgrade() {
    HandleOff();
    i_tutorial_step = 3;
    pressesTaken_ = 0;
    Invoke(&Tutorial::Step_Upgrade, kNextStepDelay);
}

void Tutorial::SlotChange() {
    // Hides the hand without ending its blink routine. isBlinking_ stays true, so the next PointAt
    // stops the old routine and starts a new one.
    if (rt_handle) rt_handle->gameObject->SetActive(false);
    SetActive(go_btn_equip, true);
    // The button is visible during the marks but dead until EquipStep.
    SetInteractable(go_btn_equip, false);
    // Transparent, but still over everything: nothing else can be pressed while the marks show.
    if (Image* fade = img_fade.get()) {
        Tweens::Kill(fade->gameObject);
        Tweens::Alpha(fade->gameObject, &fade->color, 0, 0.1f);
    }
    SetActive(go_point0, true);
    SetActive(go_point1, false);
    // Starts a chain of six waits in which each method shows one mark and schedules the next. Mark
    // 0 is up during kPointSteps 0, 2 and 4, mark 1 during 1, 3 and 5, and PointNextStep then
    // hides both.
    Invoke(&Tutorial::Point1_On, kPointSteps[0]);
}

void Tutorial::PlacePoints(const TurretChangeButtonSelfSetting& card) {
    // Mark 0 on the selected slot's cover, on the ship in the world.
    const TurrretChangeTapUI* selector = TurrretChangeTapUI::Instance;
    const TurretChanger* changer = TurretChanger::Instance;
    if (GameObject* mark = go_point0.get(); mark && selector && changer && Camera::main) {
        // A negative selection counts as slot 0; the size check below covers an index past the
        // last spot.
        const auto slot = static_cast<size_t>(std::max(selector->i_coverIndex, 0));
        if (slot < changer->tr_turretPos.size())
            if (GameObject* spot = changer->tr_turretPos[slot].get())
                if (auto* rt = mark->GetComponent<RectTransform>()) {
                    // The spot is in the world and the mark on the canvas, so the position goes
                    // through screen coordinates in between.
                    const Vector2 screen = Camera::main->WorldToScreenPoint(spot->transform.position());
                    rt->anchoredPosition = Canvas::ScreenToCanvas(screen);
                }
    }
    // Mark 1 on the card's turret: this turret goes to that slot. Nothing marks the equip button until
    // it takes presses, when the hand comes to it.
    if (GameObject* mark = go_point1.get(); mark && card.img_bg)
        if (auto* rt = mark->GetComponent<RectTransform>())
            if (const auto* preview = card.img_bg->gameObject->GetComponent<RectTransform>())
                rt->anchoredPosition = UiGeometry::CanvasRectOf(*preview).center();
}

void Tutorial::Point1_On() {
    SetActive(go_point0, false);
    SetActive(go_point1, true);
    Invoke(&Tutorial::Point0_On, kPointSteps[1]);
}
void Tutorial::Point0_On() {
    SetActive(go_point0, true);
    SetActive(go_point1, false);
    Invoke(&Tutorial::Point1_On1, kPointSteps[2]);
}
void Tutorial::Point1_On1() {
    SetActive(go_point0, false);
    SetActive(go_point1, true);
    Invoke(&Tutorial::Point0_On2, kPointSteps[3]);
}
void Tutorial::Point0_On2() {
    SetActive(go_point0, true);
    SetActive(go_point1, false);
    Invoke(&Tutorial::Point1_On3, kPointSteps[4]);
}
void Tutorial::Point1_On3() {
    SetActive(go_point0, false);
    SetActive(go_point1, true);
    Invoke(&Tutorial::PointNextStep, kPointSteps[5]);
}
void Tutorial::PointNextStep() {
    SetActive(go_point0, false);
    SetActive(go_point1, false);
    EquipStep();
}

// Dims the screen again after the marks and at last opens the equip button.
void Tutorial::EquipStep() {
    if (Image* fade = img_fade.get()) {
        Tweens::Kill(fade->gameObject);
        Tweens::Alpha(fade->gameObject, &fade->color, 0.7f, 0.2f);
    }
    if (rt_handle) rt_handle->gameObject->SetActive(true);
    // The tab press already raised the count to 1, so until now this flag alone kept an early
    // press from reaching GetBtnEquip.
    SetInteractable(go_btn_equip, true);
    PointAt(go_btn_equip.get());
}

void Tutorial::GetBtnEquip() {
    if (!TakePress(2, 1)) return;
    HandleOff();
    HangarSound::Play("btn");
    const int slot = SlotEquip::SelectedSlot();
    // Asked again at the moment of the press, so an entry that has got into a slot since the card
    // was chosen is not mounted a second time.
    if (IsMounted(equipEntry_)) {
        LogWarning("Tutorial: inventory entry {} is mounted already; nothing mounted", equipEntry_);
    } else if (slot >= 0 && SlotEquip::Mount(slot, equipEntry_, equipType_)) {
        // Same order as the equip card's own button: the refit reloads the turret data, the list
        // is rebuilt from it, and the next empty slot is selected last.
        if (TurretChanger::Instance) TurretChanger::Instance->CarrierSetting();
        if (TurretButtonManager::Instance) TurretButtonManager::Instance->TapUpdate();
        if (TurrretChangeTapUI::Instance) TurrretChangeTapUI::Instance->CoverSelectedOnFirstTime();
    }
    // Reached whether or not something was mounted; with no slot selected or a refused mount, the
    // tutorial still goes on to the upgrade.
    SetActive(go_btn_equip, false);
    i_tutorial_step = 3;
    pressesTaken_ = 0;
    Invoke(&Tutorial::Step_Upgrade, kNextStepDelay);
}

// Step 3: upgrade -------------------------------------------------------------------------------------

void Tutorial::Step_Upgrade() {
    if (img_fade && !img_fade->gameObject->activeSelf()) ImgFade();
    MenuInActiveAll();
    SetInteractable(go_menu_upgrade, true);
    PointAt(go_menu_upgrade.get());
}

void Tutorial::GetBtnUpgradeTap() {
    if (!TakePress(3, 0)) return;
    SetInteractable(go_menu_upgrade, false);
    TurretButtonManager* lists = TurretButtonManager::Instance;
    if (lists) lists->GetBtnUpgrade();
    MenuMirror();
    // Done before the card check, so the hand is gone too when the tutorial ends early.
    HandleOff();
    const auto* card = lists ? FirstCard<TurretButtonSettingSelf>(lists->list_btn_turret) : nullptr;
    if (!card || !card->btn_upgrade) {
        LogWarning("Tutorial: no turret to upgrade; the tutorial ends here");
        Finish();
        return;
    }
    upgradeEntry_ = card->i_myIndex;
    const auto* turrets = TurretDataManager::Instance;
    // A negative entry becomes a huge unsigned number here, so the one size test below rejects it
    // as well and leaves the price label empty.
    const auto entry = static_cast<size_t>(upgradeEntry_);
    if (Label* price = text_upgradePrice.get())
        price->text = turrets && entry < turrets->list_TurretUpgradePrice.size()
                          ? FormatN0(turrets->list_TurretUpgradePrice[entry])
                          : std::string();
    PlaceOver(go_btn_upgrade.get(), card->btn_upgrade->gameObject);
    PointAt(go_btn_upgrade.get());
}

void Tutorial::GetBtnUpgrade() {
    if (!TakePress(3, 1)) return;
    HandleOff();
    HangarSound::Play("btn");
    GameDataManager* data = GameDataManager::Instance;
    TurretDataManager* turrets = TurretDataManager::Instance;
    const auto entry = static_cast<size_t>(upgradeEntry_);
    if (data && turrets && upgradeEntry_ >= 0 && entry < turrets->list_TurretUpgradePrice.size()) {
        // Copied before the upgrade, so the amount charged and the amount in the warning are the
        // price of the level being left.
        const int price = turrets->list_TurretUpgradePrice[entry];
        if (data->TrySpend(price)) {
            if (HomeUI::Instance) HomeUI::Instance->CoinUse();
            turrets->UpgradeTurret(upgradeEntry_);
            // The card shows its new level and next price at once, as after a press on the card itself.
            if (TurretButtonManager::Instance) TurretButtonManager::Instance->ButtonsUpdate();
        } else {
            LogWarning("Tutorial: the upgrade costs {} coins; nothing upgraded", price);
        }
    }
    SetActive(go_btn_upgrade, false);
    // Follows a refused payment too: the reward does not depend on the upgrade having been bought.
    Finish();
}

// Step 4: the reward ----------------------------------------------------------------------------------

void Tutorial::Finish() {
    // Opens the reward button's (4, 0) press, whichever path led here, the upgrade or the early
    // end.
    i_tutorial_step = 4;
    pressesTaken_ = 0;
    // Saved together: a player who leaves now gets the reward at the next start, and never the tutorial.
    PrefStore::Current().SetBool(SavedKeys::kTutorialFinished, true);
    PendingPayment::Save(PaymentSource::Tutorial, kReward);
    RewardPopupOpen();
}

void Tutorial::RewardPopupOpen() {
    PopIn(rt_finishPopup.get(), 0.5f, 0.2f);
}

void Tutorial::GetBtnFinishReward() {
    // Accepts a single press, so tapping again while the popup shrinks does not pay the reward
    // twice.
    if (!TakePress(4, 0)) return;
    HangarSound::Play("btn");
    // The coins and the cleared record go in the same frame, so they reach the disk together.
    if (HomeUI::Instance) {
        // Only one of the two branches pays; the data manager is credited directly when no HomeUI
        // exists.
        HomeUI::Instance->GetCoinByINAPP(kReward);
    } else if (GameDataManager::Instance) {
        GameDataManager::Instance->AddCoin(kReward);
    }
    PendingPayment::Clear();
    FinishRewardPopupClose();
}

void Tutorial::FinishRewardPopupClose() {
    PopOut(rt_finishPopup.get(), 0.3f);
    if (Image* fade = img_fade.get()) {
        Ref<GameObject> object = fade->gameObject;
        Tweens::Kill(fade->gameObject);
        // The image is hidden only when the fade has finished, so until then it still lies over
        // the hangar and takes the presses.
        Tweens::Alpha(fade->gameObject, &fade->color, 0, 0.3f).OnComplete([object] {
            if (object) object->SetActive(false);
        });
    }
    MenuAllOff();
}
