#include "game/services/store_notice.h"

#include "engine/core/game_object.h"
#include "engine/platform/services.h"
#include "engine/store/pref_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/palette.h"
#include "game/ui/ui_kit.h"

namespace {
constexpr int kSortingOrder = 40;  // above the HUD and the results screen
}

void StoreNotice::OnEnable() {
    Instance = this;
    DontDestroyOnLoad(gameObject);
}

void StoreNotice::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StoreNotice::Update() {
    // The browser copies the saved files to its own storage after each commit: a failing copy loses
    // progress as surely as a failed commit.
    bool show = Platform::SavedDataBehind();
    switch (PrefStore::Current().Health()) {
        case PrefStoreHealth::Ok:
            break;
        case PrefStoreHealth::Behind:
            show = true;
            break;
        case PrefStoreHealth::Unavailable:
            show = true;  // nothing of the run is kept: the player is told for as long as it lasts
            break;
    }
    if (show == isShown) return;
    isShown = show;
    if (GameObject* banner = go_banner.get()) banner->SetActive(show);
}

void BuildStoreNotice() {
    if (StoreNotice::Instance) return;
    GameObject* root = GameObject::Create("StoreNotice", nullptr, false);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<RectTransform>()->Stretch();
    auto* notice = root->AddComponent<StoreNotice>();
    RectTransform* banner =
        UiKit::Element("StoreNoticeBanner", root, {0.5f, 1}, {0, -300}, {1032, 110}, false);
    Image* back = banner->gameObject->AddComponent<Image>();
    back->SetSprite("rounded_box");
    back->sliceBorder = {26, 26, 26, 26};
    back->color = Palette::kAlarmRed.WithAlpha(0.95f);
    back->raycastTarget = false;
    Label* text =
        UiKit::Text("StoreNoticeText", banner->gameObject, {0, 0}, {1000, 90}, 40, StoreNotice::kText);
    text->raycastTarget = false;
    notice->go_banner = banner->gameObject;
    root->SetActive(true);
}
