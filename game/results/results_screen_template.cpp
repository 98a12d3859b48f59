#include "game/results/results_screen_template.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/art/battle_art.h"
#include "game/art/results_art.h"
#include "game/results/confetti.h"
#include "game/results/ending_ui_manager.h"
#include "game/results/results_moment.h"
#include "game/results/upright_caption.h"
#include "game/ui/palette.h"
#include "game/ui/ui_kit.h"

namespace ResultsScreen {
namespace {
constexpr Color kAccent = Palette::kPlayerCyan;
constexpr Color kGold = Palette::kGold;
constexpr Color kDarkText = Palette::kNavy;
constexpr Color kQuarterColours[4] = {Color::Hex(0x3D7BFF), Color::Hex(0xB43DFF), Color::Hex(0x3DFF9E),
                                      Color::Hex(0xFF3D7B)};
// Quarter k of a wheel holds the angles the fixed pointer on top reads when the wheel rests in
// [90k, 90k + 90]: right-top, right-bottom, left-bottom, left-top.
constexpr Vector2 kQuarterCentres[4] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

constexpr Color kAmber = Palette::kAmber;
constexpr Color kWarmRed = Palette::kWarmRed;
constexpr Color kMuted = Palette::kPanelEdge;
constexpr float kWheelSize = 560;
constexpr float kRankJoinX = 30;  ///< where the rank number ends and its suffix starts
constexpr Vector2 kBottomSize{332, 120};
constexpr float kWheelY = -60;
constexpr float kRewardY = 345;

using UiKit::Element;
using UiKit::FullScreen;
using UiKit::Icon;
using UiKit::Sprite;
using UiKit::Text;

/// A rounded accent button; with an icon, the icon sits left of the caption and both centre together.
RectTransform* ButtonAt(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                        Vector2 size, const std::string& caption, std::function<void()> onClick,
                        bool active = true, const char* icon = nullptr) {
    RectTransform* rt = UiKit::ButtonFace(name, parent, anchor, position, size, ResultsArt::kButton, kAccent,
                                          std::move(onClick), active);
    constexpr float kFont = 40, kIcon = 56, kGap = 12;
    if (icon) {
        // The caption's width is estimated from its length: close enough to centre the pair.
        const float textWidth = 0.76f * kFont * static_cast<float>(caption.size());
        const float left = -(kIcon + kGap + textWidth) / 2;
        Icon(name + "Icon", rt->gameObject, icon, {left + kIcon / 2, 0}, {kIcon, kIcon}, kDarkText);
        Label* label = Text(name + "Caption", rt->gameObject, {left + kIcon + kGap + size.x / 2, 0}, size,
                            kFont, caption, kDarkText);
        label->alignment = TextAlign::Left;
        label->fontStyle = FontStyle::Bold;
    } else if (!caption.empty()) {
        Text(name + "Caption", rt->gameObject, {0, 0}, size, kFont, caption, kDarkText)->fontStyle =
            FontStyle::Bold;
    }
    return rt;
}

RectTransform* Wheel(const std::string& name, GameObject* parent, const char* const captions[4],
                     std::vector<Ref<Image>>* segments, bool active) {
    RectTransform* wheel =
        Element(name, parent, {0.5f, 0.5f}, {0, kWheelY}, {kWheelSize, kWheelSize}, active);
    Icon(name + "Base", wheel->gameObject, ResultsArt::kWheelBase, {0, 0}, {kWheelSize, kWheelSize});
    for (int k = 0; k < 4; ++k) {
        const Vector2 centre{kQuarterCentres[k].x * kWheelSize / 4, kQuarterCentres[k].y * kWheelSize / 4};
        Image* image =
            Icon(name + "Quarter" + std::to_string(k), wheel->gameObject, ResultsArt::kWheelQuarter, centre,
                 {kWheelSize / 2, kWheelSize / 2}, kQuarterColours[k]);
        // The sprite's round side faces up-right; turning it clockwise by whole quarters about its own
        // centre carries the wheel's centre corner to where this quarter needs it.
        image->transform().SetLocalRotation(-90.0f * static_cast<float>(k));
        if (segments) segments->push_back(image);
    }
    Icon(name + "Rim", wheel->gameObject, ResultsArt::kWheelRim, {0, 0}, {kWheelSize, kWheelSize});
    // Each multiplier on the middle of its segment, riding round with the wheel and always upright.
    constexpr float kLabelRadius = kWheelSize * 0.29f * 0.7071f;
    for (int k = 0; k < 4; ++k) {
        const Vector2 at{kQuarterCentres[k].x * kLabelRadius, kQuarterCentres[k].y * kLabelRadius};
        Label* label =
            Text(name + "Caption" + std::to_string(k), wheel->gameObject, at, {200, 100}, 80, captions[k]);
        label->fontStyle = FontStyle::Bold;
        label->gameObject->AddComponent<UprightCaption>();
    }
    return wheel;
}

/// The start button's face: a coin and the base reward it spins for.
Label* StartCaption(const std::string& name, GameObject* button) {
    Icon(name + "Icon", button, BattleArt::kCoin, {-150, 0}, {72, 72});
    Label* label = Text(name, button, {30, 0}, {340, 110}, 60, {}, kDarkText);
    label->fontStyle = FontStyle::Bold;
    return label;
}

void CoinImage(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->sizeDelta = {64, 64};
    Sprite(&root, BattleArt::kCoin)->raycastTarget = false;
}

/// A reward count: its icon left, the number starting just right of it.
Label* Reward(const std::string& name, GameObject* parent, float x, const char* icon, Color colour) {
    Label* label = Text(name, parent, {x + 150, kRewardY}, {300, 90}, 72, {}, colour);
    label->alignment = TextAlign::Left;
    label->fontStyle = FontStyle::Bold;
    Icon(name + "Icon", label->gameObject, icon, {-150 - 44, 0}, {76, 76});
    return label;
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
    auto* moment = root->AddComponent<ResultsMoment>();
    moment->ending = ui;
    moment->img_backdrop = FullScreen("Backdrop", root, Color::Clear(), false);

    GameObject* group = GameObject::Create("EndingPopupGroup", root, false);
    group->AddComponent<RectTransform>()->Stretch();
    ui->go_endingPopupGroup = group;

    // The title sits under the coin counter's row and clear of it, the rank caption under the title.
    moment->text_title = Text("Title", group, {0, 845}, {760, 110}, 88);
    moment->text_title->fontStyle = FontStyle::Bold;
    ui->rt_textRanking = Text("TextRanking", group, {0, 762}, {600, 64}, 48, "RANK", kMuted)
                             ->gameObject->GetComponent<RectTransform>();
    // The number ends where its suffix starts, so "1st" and "10th" both read as one word.
    ui->text_rankingValue = Text("RankingValue", group, {kRankJoinX - 200, 620}, {400, 240}, 220);
    ui->text_rankingValue->alignment = TextAlign::Right;
    ui->text_rankingValue->fontStyle = FontStyle::Bold;
    ui->text_rankingSecondText =
        Text("RankingSecondText", ui->text_rankingValue->gameObject, {200 + 8 + 80, 44}, {160, 100}, 84);
    ui->text_rankingSecondText->alignment = TextAlign::Left;
    ui->text_rankingSecondText->fontStyle = FontStyle::Bold;
    ui->rt_textReward = Text("TextReward", group, {0, 450}, {600, 70}, 48, "REWARD", kMuted)
                            ->gameObject->GetComponent<RectTransform>();
    ui->text_rewardValueTrophy = Reward("RewardTrophy", group, -300, ResultsArt::kCup, kAmber);
    ui->text_rewardValueCoin = Reward("RewardCoin", group, 80, BattleArt::kCoin, kGold);

    static const char* const kNormalCaptions[4] = {"x1", "x2", "x1", "x3"};
    static const char* const kAdsCaptions[4] = {"x4", "x5", "x6", "x7"};
    ui->rt_rulletNormal = Wheel("RulletNormal", group, kNormalCaptions, &ui->imgRulletNormal, true);
    ui->rt_rulletAds = Wheel("RulletAds", group, kAdsCaptions, nullptr, false);
    // Fixed above the wheel, its tip just over the rim: it reads the segment at the top.
    moment->go_pointer =
        Icon("Pointer", group, ResultsArt::kPointer, {0, kWheelY + kWheelSize / 2 + 22}, {80, 94})
            ->gameObject;

    ui->rt_btnNormalRulletStart = ButtonAt("BtnNormalRulletStart", group, {0.5f, 0.5f}, {0, -440}, {520, 120},
                                           {}, call(&EndingUIManager::GetBtnRulletNormal));
    ui->text_btnRewardCoinValue = StartCaption("BtnRewardCoinValue", ui->rt_btnNormalRulletStart->gameObject);
    ui->rt_btnAdsRulletStart = ButtonAt("BtnAdsRulletStart", group, {0.5f, 0.5f}, {0, -440}, {520, 120}, {},
                                        call(&EndingUIManager::GetBtnRulletStartAd), false);
    ui->text_btnRewardCoinValueAds =
        StartCaption("BtnRewardCoinValueAds", ui->rt_btnAdsRulletStart->gameObject);
    // The second wheel is a bonus spin on top of the first result.
    RectTransform* bonusTag =
        Element("BonusTag", ui->rt_btnAdsRulletStart->gameObject, {1, 1}, {-24, -6}, {150, 52});
    Sprite(bonusTag->gameObject, ResultsArt::kButton, kGold)->raycastTarget = false;
    Text("BonusTagText", bonusTag->gameObject, {0, 0}, {150, 52}, 32, "BONUS", kDarkText)->fontStyle =
        FontStyle::Bold;

    // The coin result, over the wheel while it counts.
    ui->imgCoinResultBG = FullScreen("CoinResultBG", group, Color::Clear(), false);
    RectTransform* coinPanel = Element("RulletCoinBG", group, {0.5f, 0.5f}, {0, -60}, {800, 520}, false);
    UiKit::Panel(coinPanel->gameObject, {800, 520}, "RulletCoinBGMiddle");
    ui->rtRulletCoinBG = coinPanel;
    ui->text_xNum = Text("XNum", coinPanel->gameObject, {0, 150}, {400, 120}, 96, {}, kAccent);
    ui->text_xNum->fontStyle = FontStyle::Bold;
    ui->txt_xNum = ui->text_xNum;
    ui->text_resultCoin = Text("ResultCoin", coinPanel->gameObject, {60, 10}, {600, 130}, 120, {}, kGold);
    ui->text_resultCoin->fontStyle = FontStyle::Bold;
    Icon("ResultCoinIcon", coinPanel->gameObject, BattleArt::kCoin, {-250, 10}, {96, 96});
    RectTransform* collect =
        ButtonAt("BtnResultCoinGet", coinPanel->gameObject, {0.5f, 0.5f}, {0, -160}, {440, 120}, "COLLECT",
                 call(&EndingUIManager::GetBtnResultCoinGetBtn), false);
    ui->rt_btn_resultCoinGet = collect;
    ui->rt_resultCoinGet = collect;

    // Bottom buttons, below the screen until they slide up.
    const Vector2 bottom{0.5f, 0};
    ui->rt_btnRanking =
        ButtonAt("BtnRanking", group, bottom, {-356, kBottomButtonsStartY}, kBottomSize, "RANKING",
                 call(&EndingUIManager::GetBtnRanking), false, ResultsArt::kIconRanking);
    ui->rt_btnHome = ButtonAt("BtnHome", group, bottom, {0, kBottomButtonsStartY}, kBottomSize, "HOME",
                              call(&EndingUIManager::GetBtnHome), false, BattleArt::kIconHome);
    // Rating from the results screen counts as rating, as the prompt's button does.
    ui->rt_btnRate = ButtonAt("BtnRate", group, bottom, {356, kBottomButtonsStartY}, kBottomSize, "RATE",
                              call(&EndingUIManager::GetBtnRateBtn), false, BattleArt::kIconStar);

    // A win's confetti, over the screen and under the rate prompt.
    RectTransform* confettiLayer = Element("Confetti", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* confetti = confettiLayer->gameObject->AddComponent<Confetti>();
    static constexpr Color kConfettiColours[] = {
        kGold, kAccent, Color::Hex(0xFF3DBE), Palette::kSellOrange, Color::Hex(0x3D7BFF), Color::White()};
    for (int i = 0; i < 64; ++i) {
        RectTransform* piece = Element("Piece" + std::to_string(i), confettiLayer->gameObject, {0.5f, 0.5f},
                                       {0, 0}, i % 3 == 0 ? Vector2{14, 26} : Vector2{20, 12}, false);
        Image* image = UiKit::Fill(piece->gameObject, kConfettiColours[i % 6]);
        image->raycastTarget = false;
        confetti->pieces.emplace_back(image);
    }
    moment->confetti = confetti;

    // The rate prompt.
    Image* rateDim = FullScreen("RateGroup", root, Color::Black().WithAlpha(0.6f), false);
    ui->go_rateGroup = rateDim->gameObject;
    // Laid out as the pause menu is: a bold title over a thin rule, then the ask, then the buttons.
    RectTransform* ratePopup = Element("RatePopup", rateDim->gameObject, {0.5f, 0.5f}, {0, 0}, {860, 760});
    UiKit::Panel(ratePopup->gameObject, {860, 760}, "RatePopupMiddle");
    ui->rt_ratePopup = ratePopup;
    Text("RateTitle", ratePopup->gameObject, {0, 290}, {780, 110}, 64, "RATE THE GAME")->fontStyle =
        FontStyle::Bold;
    UiKit::Fill(Element("RateRule", ratePopup->gameObject, {0.5f, 0.5f}, {0, 220}, {700, 3})->gameObject,
                kMuted.WithAlpha(0.4f))
        ->raycastTarget = false;
    for (int i = 0; i < 5; ++i)
        Icon("RateStar" + std::to_string(i), ratePopup->gameObject, BattleArt::kIconStar,
             {-240.0f + 120.0f * static_cast<float>(i), 120}, {88, 88}, kGold);
    Text("RateText", ratePopup->gameObject, {0, -20}, {780, 140}, 44,
         "Enjoying the game?\nA rating helps a lot!");
    ButtonAt("BtnRateRate", ratePopup->gameObject, {0.5f, 0.5f}, {-195, -250}, {330, 120}, "RATE",
             call(&EndingUIManager::GetBtnRateBtn), true, BattleArt::kIconStar);
    ButtonAt("BtnRateClose", ratePopup->gameObject, {0.5f, 0.5f}, {195, -250}, {330, 120}, "LATER",
             call(&EndingUIManager::RatePopupOff));

    // The question before leaving a landed result uncollected, laid out as the rate prompt.
    Image* leaveDim = FullScreen("LeaveGroup", root, Color::Black().WithAlpha(0.6f), false);
    ui->go_leaveGroup = leaveDim->gameObject;
    RectTransform* leavePopup = Element("LeavePopup", leaveDim->gameObject, {0.5f, 0.5f}, {0, 0}, {860, 640});
    UiKit::Panel(leavePopup->gameObject, {860, 640}, "LeavePopupMiddle");
    ui->rt_leavePopup = leavePopup;
    Icon("LeaveCoin", leavePopup->gameObject, BattleArt::kCoin, {0, 190}, {110, 110});
    ui->text_leaveQuestion = Text("LeaveQuestion", leavePopup->gameObject, {0, 20}, {780, 180}, 52);
    ButtonAt("BtnLeaveStay", leavePopup->gameObject, {0.5f, 0.5f}, {-195, -200}, {330, 120}, "STAY",
             call(&EndingUIManager::GetBtnLeaveStay));
    RectTransform* leave =
        UiKit::ButtonFace("BtnLeaveConfirm", leavePopup->gameObject, {0.5f, 0.5f}, {195, -200}, {330, 120},
                          ResultsArt::kButton, kWarmRed, call(&EndingUIManager::GetBtnLeaveConfirm));
    Text("BtnLeaveConfirmCaption", leave->gameObject, {0, 0}, {330, 120}, 40, "LEAVE", kDarkText)->fontStyle =
        FontStyle::Bold;

    // Where burst coins fly: over the HUD's coin counter, in the coin images' own anchor space.
    ui->rtCoinTop = Element("CoinTop", root, {0.5f, 0.5f}, {420, 900}, {64, 64});
    ui->pool_coinUI = ObjectPool(CoinImage, kCoinPoolSize, root);
    return root;
}
}  // namespace ResultsScreen
