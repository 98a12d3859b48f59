#pragma once
// Root of the battle scene: the stage's background, the fixed activation order, the turrets mounted on
// the ship's spots, and the arena that closes from 20 x 20 to half-sizes 3 x 5 at 0.15 units/s.
// Other parts read the limits, isGameStart and the two bar colours through Instance.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/ui/palette.h"

class InGameManager : public Component {
  public:
    static inline InGameManager* Instance = nullptr;

    Ref<GameObject> go_player;
    Ref<GameObject> go_enemyManager;
    Ref<GameObject> go_ingameUIMgr;
    Ref<GameObject> go_poolMgr;
    /// The player's bar: cyan, hot pink when low (never an enemy bar's colours).
    Color color_HPNormal = Palette::kPlayerCyan;
    Color color_HPLow = Palette::kPlayerBarLow;
    /// Enemy bars: amber, red when low.
    Color color_EnemyHPNormal = Palette::kAmber;
    Color color_EnemyHPLow = Palette::kDamageRed;
    float f_xLimit = 20;
    float f_yLimit = 20;
    Ref<GameObject> tr_Xlimit, tr_NegXlimit, tr_Ylimit, tr_NegYlimit;
    float f_minXLimt = 3;
    float f_minYLimt = 5;
    bool isGameStart = false;
    /// Whether a battle is running and its countdown is over (false without a battle).
    static bool BattleStarted() { return Instance && Instance->isGameStart; }
    std::vector<Ref<GameObject>> goBgList;    ///< entry stage - 1
    std::vector<Template> goTurretTemplates;  ///< entry = turret type 0..9
    std::vector<Ref<GameObject>> tr_spot;     ///< entry = slot 0..7
    std::vector<Ref<GameObject>> list_goTurret;

    static constexpr float kShrinkSpeed = 0.15f;  ///< units per second on each axis

    void BGSet();
    void ObjectLoadOrder();
    void TurretSpawn();
    void ListInit();
    Routine BoundarySetting();

    void OnEnable() override;
    void OnDestroy() override;
};
