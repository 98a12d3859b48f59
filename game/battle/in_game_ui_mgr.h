#pragma once
// The battle's screen layer: loading cover, countdown "3" "2" "1" "Start!", battle start, the ranking
// board, the results opening, the connection watch and the HUD's buttons.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ui/palette.h"

class InGameUIMgr : public Component {
  public:
    static inline InGameUIMgr* Instance = nullptr;

    Ref<Label> text_coinValue;
    Ref<Image> img_fade;
    Color color_Count = Color::White();
    Color color_Start = Palette::kGold;
    Ref<Label> text_count;
    std::vector<Ref<Label>> text_rank;         ///< one per enemy, then the player's row
    std::vector<Ref<Label>> text_UserName;     ///< same rows
    std::vector<Ref<Image>> imgFlag;           ///< same rows
    std::vector<Ref<Image>> img_flag_sources;  ///< flag pictures by flag index 0..17
    /// Looks only, same rows: a dead row's place suffix ("th", so "8" reads "8th"), and the mark in
    /// the hue of the row's ship's dearest turret kind.
    std::vector<Ref<Label>> text_rankSuffix;
    std::vector<Ref<Image>> imgKind;
    Ref<GameObject> go_loadingScene;
    Ref<GameObject> endingUIManager;  ///< the results screen, inactive until the battle ends
    bool isInternetSuccess = true;
    Ref<GameObject> go_InternetFailed;
    Ref<GameObject> go_adLoading;
    Ref<GameObject> go_adLoadFail;
    // Looks only, no rule reads them.
    Ref<GameObject> go_rankingBoard;  ///< hidden until its first refresh, so it never shows empty rows
    Ref<GameObject> go_countPop;      ///< holds the countdown label; pops as each step shows
    Ref<GameObject> go_coinGroup;     ///< the coin counter and its icon, lifted above the results
    Ref<GameObject> go_optionHolder;  ///< where the pause button goes, among the other HUD buttons

    static constexpr float kNoticeSeconds = 5;
    static constexpr float kCountPopSeconds = 0.25f;

    void EndingPopupOpen();
    void RankingTextUpdate();
    void RankingImgLoadingOnce();
    void GameStart();
    void GetBtnHome();
    void GetBtnRating();
    void AdLoadingOn();
    void AdLoadingOff();
    void AdloadFailOn();
    void AdLoadFailOff();
    /// The HUD's coin counter shows `coins` (the results count it up to the balance just paid).
    void ShowCoins(long long coins);

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    /// How many times the results screen was opened (it opens once per battle).
    int resultsOpenCount() const { return resultsOpened_; }

  private:
    void ShowRowLooks(int row, bool alive, Color kindColour);
    Routine Countdown();
    void StartSignal();
    Routine InternetRecheck();
    void RankingAfterStart();
    int resultsOpened_ = 0;
};
