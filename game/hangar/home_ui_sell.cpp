// The sell confirmation: the popup that shows one owned turret with its price, and the sale itself.
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/home_ui.h"
#include "game/hangar/turret_button_manager.h"
#include "game/hangar/turret_sale.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/turret_data_manager.h"

namespace {
void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.get()) l->text = text;
}

/// Shows `o` at scale 0 and pops it to 1 with back-out after `delay`.
void PopIn(GameObject* o, float delay) {
    if (!o) return;
    if (!o->activeSelf()) o->SetActive(true);
    Tweens::Kill(o);
    o->transform.localScale = {0, 0, 0};
    Tweens::Scale(o->transform, 1.0f, 0.3f).SetEase(Ease::OutBack).Delay(delay);
}

/// Shrinks `o` to 0 after `delay`, then hides it.
void PopOut(GameObject* o, float delay) {
    if (!o) return;
    Tweens::Kill(o);
    Ref<GameObject> ref = o;
    Tweens::Scale(o->transform, 0.0f, 0.2f).Delay(delay).OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}
}  // namespace

GameObject* HomeUI::MakeSellPreview(int type, GameObject* parent) {
    const TurretButtonManager* lists = TurretButtonManager::Instance;
    if (!lists || type < 0 || static_cast<size_t>(type) >= lists->img_turret_button.size()) {
        LogWarning("Sell popup: no preview picture for turret type {}", type);
        return nullptr;
    }
    return Instantiate(lists->img_turret_button[static_cast<size_t>(type)], parent);
}

void HomeUI::SellPopupOpen(const std::string& name, const std::string& lv, const std::string& dmg, int price,
                           int index, int type) {
    HangarSound::Play("popupopen");
    isSellOffered_ = true;
    isSellShown_ = true;
    i_sellPrice = price;
    i_sellIndex = index;
    SetText(text_Title, name);
    SetText(text_Lv, lv);
    SetText(text_DMG, dmg);
    SetText(text_Price, FormatN0(price));

    if (Image* holder = img_sellTurretBG.get()) {
        if (GameObject* preview = MakeSellPreview(type, holder->gameObject)) {
            if (RectTransform* rt = preview->GetComponent<RectTransform>()) rt->sizeDelta = {1, 1};
            preview->transform.localPosition = {0, 0, 0};
            preview->transform.localScale = {1, 1, 1};
            if (!preview->activeSelf()) preview->SetActive(true);
        }
    }

    if (Image* fade = imgFade.get()) {
        Tweens::Kill(fade->gameObject);
        fade->color.a = 0;
        if (!fade->gameObject->activeSelf()) fade->gameObject->SetActive(true);
        Tweens::Alpha(fade->gameObject, &fade->color, 0.7f, 0.3f);
    }
    PopIn(rt_SellPopup ? rt_SellPopup->gameObject : nullptr, 0);
    PopIn(rt_SellCloseBtn ? rt_SellCloseBtn->gameObject : nullptr, 0.2f);
}

void HomeUI::SellPopupClose() {
    // One close per popup: the close button and the confirm's delayed close may both ask.
    if (!isSellShown_) return;
    isSellShown_ = false;
    HangarSound::Play("btn");
    isSellOffered_ = false;
    if (Image* holder = img_sellTurretBG.get())
        if (!holder->gameObject->children().empty()) Destroy(holder->gameObject->children().front());
    if (Image* fade = imgFade.get()) {
        Tweens::Kill(fade->gameObject);
        Ref<GameObject> ref = fade->gameObject;
        Tweens::Alpha(fade->gameObject, &fade->color, 0, 0.2f).OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
    }
    PopOut(rt_SellPopup ? rt_SellPopup->gameObject : nullptr, 0);
    PopOut(rt_SellCloseBtn ? rt_SellCloseBtn->gameObject : nullptr, 0.1f);
}

void HomeUI::GetBtnSell() {
    // One sale per popup: a second press while it closes would pay the price again.
    if (!isSellOffered_) return;
    isSellOffered_ = false;
    HangarSound::Play("btn");
    // The inventory may have changed under an open popup: never pay for an entry that is gone or mounted.
    if (!TurretSale::IsSellable(i_sellIndex)) {
        SellPopupClose();
        return;
    }
    if (GameDataManager* data = GameDataManager::Instance) {
        i_prevCoinValue = data->i_coin;
        data->AddCoin(i_sellPrice);
    }
    StartCoinFly();
    if (TurretDataManager::Instance) TurretDataManager::Instance->TurretSell(i_sellIndex);
    SellListRebuild();
    Invoke(&HomeUI::SellPopupClose, 0.1f);
}
