#include "game/results/results_screen_template.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/art/battle_art.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/results/ending_ui_manager.h"

namespace ResultsScreen {
namespace {
constexpr Color kPanel = Color::Hex(0x18213A);
constexpr Color kAccent = Color::Hex(0x39F5E0);
constexpr Color kGold = Color::Hex(0xFFC83D);
constexpr Color kDarkText = Color::Hex(0x0B1020);
constexpr Color kQuarterColours[4] = {Color::Hex(0x3D7BFF), Color::Hex(0xB43DFF), Color::Hex(0x3DFF9E),
                                      Color::Hex(0xFF3D7B)};
// Quarter k of a wheel holds the angles the fixed pointer on top reads when the wheel rests in
// [90k, 90k + 90]: right-top, right-bottom, left-bottom, left-top.
constexpr Vector2 kQuarterCentres[4] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

RectTransform* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, bool active = true) {
    GameObject* o = GameObject::Create(name, parent, active);
    auto* rt = o->AddComponent<RectTransform>();
    rt->Place(anchor, position, size);
    return rt;
}

Label* Text(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, float fontSize,
            const std::string& text = {}, Color colour = Color::White()) {
    auto* label = Element(name, parent, {0.5f, 0.5f}, position, size)->gameObject->AddComponent<Label>();
    label->fontSize = fontSize;
    label->text = text;
    label->color = colour;
    return label;
}

Image* Fill(GameObject* o, Color colour) {
    auto* image = o->AddComponent<Image>();
    image->color = colour;
    return image;
}

Image* Panel(GameObject* o) {
    Image* image = Fill(o, kPanel);
    image->SetSprite(BattleArt::kHudPanel);
    return image;
}

Image* FullScreen(const std::string& name, GameObject* parent, Color colour, bool active) {
    GameObject* o = GameObject::Create(name, parent, active);
    o->AddComponent<RectTransform>()->Stretch();
    return Fill(o, colour);
}

RectTransform* ButtonAt(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                        Vector2 size, const std::string& caption, std::function<void()> onClick,
                        bool active = true) {
    RectTransform* rt = Element(name, parent, anchor, position, size, active);
    Fill(rt->gameObject, kAccent);
    rt->gameObject->AddComponent<Button>()->onClick = std::move(onClick);
    if (!caption.empty()) Text(name + "Caption", rt->gameObject, {0, 0}, size, 44, caption, kDarkText);
    return rt;
}

RectTransform* Wheel(const std::string& name, GameObject* parent, const char* const captions[4],
                     std::vector<Ref<Image>>* segments, bool active) {
    constexpr float kSize = 560;
    RectTransform* wheel = Element(name, parent, {0.5f, 0.5f}, {0, -60}, {kSize, kSize}, active);
    for (int k = 0; k < 4; ++k) {
        const Vector2 centre{kQuarterCentres[k].x * kSize / 4, kQuarterCentres[k].y * kSize / 4};
        RectTransform* quarter = Element(name + "Quarter" + std::to_string(k), wheel->gameObject,
                                         {0.5f, 0.5f}, centre, {kSize / 2, kSize / 2});
        Image* image = Fill(quarter->gameObject, kQuarterColours[k]);
        if (segments) segments->push_back(image);
        Text(name + "Caption" + std::to_string(k), quarter->gameObject, {0, 0}, {kSize / 2, 100}, 72,
             captions[k]);
    }
    return wheel;
}

void CoinImage(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->sizeDelta = {64, 64};
    Fill(&root, kGold)->raycastTarget = false;
}
}  // namespace

GameObject* Build(GameObject* parent) {
    GameObject* root = GameObject::Create("EndingUIManager", parent, false);
    root->AddComponent<Canvas>()->sortingOrder = 20;
    root->AddComponent<RectTransform>()->Stretch();
    auto* ui = root->AddComponent<EndingUIManager>();
    Ref<EndingUIManager> self = ui;
    auto call = [self](void (EndingUIManager::*method)()) {
        return [self, method] {
            if (self) (self.get()->*method)();
        };
    };

    ui->img_fade = FullScreen("Fade", root, Color::Clear(), false);

    GameObject* group = GameObject::Create("EndingPopupGroup", root, false);
    group->AddComponent<RectTransform>()->Stretch();
    ui->go_endingPopupGroup = group;

    ui->rt_textRanking = Text("TextRanking", group, {0, 790}, {600, 80}, 64, "RANK")
                             ->gameObject->GetComponent<RectTransform>();
    ui->text_rankingValue = Text("RankingValue", group, {-40, 610}, {320, 240}, 200);
    ui->text_rankingSecondText =
        Text("RankingSecondText", ui->text_rankingValue->gameObject, {170, 40}, {140, 100}, 72);
    ui->rt_textReward = Text("TextReward", group, {0, 430}, {600, 70}, 56, "REWARD")
                            ->gameObject->GetComponent<RectTransform>();
    ui->text_rewardValueTrophy =
        Text("RewardTrophy", group, {-220, 340}, {400, 90}, 72, {}, Color::Hex(0xFFA53D));
    ui->text_rewardValueCoin = Text("RewardCoin", group, {220, 340}, {400, 90}, 72, {}, kGold);

    static const char* const kNormalCaptions[4] = {"x1", "x2", "x1", "x3"};
    static const char* const kAdsCaptions[4] = {"x4", "x5", "x6", "x7"};
    ui->rt_rulletNormal = Wheel("RulletNormal", group, kNormalCaptions, &ui->imgRulletNormal, true);
    ui->rt_rulletAds = Wheel("RulletAds", group, kAdsCaptions, nullptr, false);
    Fill(Element("Pointer", group, {0.5f, 0.5f}, {0, 240}, {60, 90})->gameObject, Color::White());

    ui->rt_btnNormalRulletStart = ButtonAt("BtnNormalRulletStart", group, {0.5f, 0.5f}, {0, -440}, {520, 140},
                                           {}, call(&EndingUIManager::GetBtnRulletNormal));
    ui->text_btnRewardCoinValue = Text("BtnRewardCoinValue", ui->rt_btnNormalRulletStart->gameObject, {0, 0},
                                       {500, 120}, 56, {}, kDarkText);
    ui->rt_btnAdsRulletStart = ButtonAt("BtnAdsRulletStart", group, {0.5f, 0.5f}, {0, -440}, {520, 140}, {},
                                        call(&EndingUIManager::GetBtnRulletStartAd), false);
    ui->text_btnRewardCoinValueAds = Text("BtnRewardCoinValueAds", ui->rt_btnAdsRulletStart->gameObject,
                                          {0, 0}, {500, 120}, 56, {}, kDarkText);

    // The coin result, over the wheel while it counts.
    ui->imgCoinResultBG = FullScreen("CoinResultBG", group, Color::Clear(), false);
    RectTransform* coinPanel = Element("RulletCoinBG", group, {0.5f, 0.5f}, {0, -60}, {800, 520}, false);
    Panel(coinPanel->gameObject);
    ui->rtRulletCoinBG = coinPanel;
    ui->text_xNum = Text("XNum", coinPanel->gameObject, {0, 150}, {400, 120}, 96, {}, kAccent);
    ui->txt_xNum = ui->text_xNum;
    ui->text_resultCoin = Text("ResultCoin", coinPanel->gameObject, {0, 10}, {700, 130}, 110, {}, kGold);
    RectTransform* collect =
        ButtonAt("BtnResultCoinGet", coinPanel->gameObject, {0.5f, 0.5f}, {0, -170}, {440, 120}, "COLLECT",
                 call(&EndingUIManager::GetBtnResultCoinGetBtn), false);
    ui->rt_btn_resultCoinGet = collect;
    ui->rt_resultCoinGet = collect;

    // Bottom buttons, below the screen until they slide up.
    const Vector2 bottom{0.5f, 0};
    ui->rt_btnRanking = ButtonAt("BtnRanking", group, bottom, {-340, kBottomButtonsStartY}, {300, 120},
                                 "RANKING", call(&EndingUIManager::GetBtnRanking), false);
    ui->rt_btnHome = ButtonAt(
        "BtnHome", group, bottom, {0, kBottomButtonsStartY}, {300, 120}, "HOME",
        [] {
            if (InGameUIMgr::Instance) InGameUIMgr::Instance->GetBtnHome();
        },
        false);
    ui->rt_btnRate = ButtonAt(
        "BtnRate", group, bottom, {340, kBottomButtonsStartY}, {300, 120}, "RATE",
        [] {
            if (InGameUIMgr::Instance) InGameUIMgr::Instance->GetBtnRating();
        },
        false);

    // The rate prompt.
    Image* rateDim = FullScreen("RateGroup", root, Color::Black().WithAlpha(0.6f), false);
    ui->go_rateGroup = rateDim->gameObject;
    RectTransform* ratePopup = Element("RatePopup", rateDim->gameObject, {0.5f, 0.5f}, {0, 0}, {860, 560});
    Panel(ratePopup->gameObject);
    ui->rt_ratePopup = ratePopup;
    Text("RateText", ratePopup->gameObject, {0, 120}, {800, 200}, 48, "Enjoying the game?\nRate it!");
    ButtonAt("BtnRateRate", ratePopup->gameObject, {0.5f, 0.5f}, {-190, -160}, {320, 120}, "RATE",
             call(&EndingUIManager::GetBtnRateBtn));
    ButtonAt("BtnRateClose", ratePopup->gameObject, {0.5f, 0.5f}, {190, -160}, {320, 120}, "LATER",
             call(&EndingUIManager::RatePopupOff));

    // Where burst coins fly: over the HUD's coin counter, in the coin images' own anchor space.
    ui->rtCoinTop = Element("CoinTop", root, {0.5f, 0.5f}, {420, 900}, {64, 64});
    ui->pool_coinUI = ObjectPool(CoinImage, kCoinPoolSize, root);
    return root;
}
}  // namespace ResultsScreen
