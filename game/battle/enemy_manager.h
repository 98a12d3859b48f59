#pragma once
// The battle's enemy roster: draws every enemy's level, hit points, name and flag shortly after the
// scene starts, hides them until the countdown ends and swaps the player's start with one of theirs.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class EnemyManager : public Component {
  public:
    static inline EnemyManager* Instance = nullptr;

    std::vector<Ref<GameObject>> go_enemy;  ///< enemy ships in roster order
    std::vector<Template> go_turret;        ///< enemy turret templates by turret type 0..9
    std::vector<Template> go_flag;          ///< flag pictures by flag index 0..17
    int i_stage = 0;                        ///< this battle's stage, 1..5 (0: none chosen)

    void OnEnable() override;
    void OnDestroy() override;

    /// Enemies whose status is alive; the player's rank is this + 1.
    int i_enemyLiveCount() const;
    /// Shows every enemy, in roster order (end of the countdown).
    void EnemySetActiveTrue();
    /// One level draw, 1..5.
    int i_lvSetting();
    /// Hit points for this roster's stage and `lv`.
    float f_hpSetting(int lv) const;
    /// "User" + a number from the range of roster index `i`.
    std::string str_playerNameMaking(int i);
    /// One flag draw, 0..17.
    int i_flagIndex();
    /// Roster setup, run 0.1 s after activation.
    void EnmeyTruretSetting();

    /// The hit-point table as a pure function of stage and level.
    static float HPForStageAndLevel(int stage, int lv);
    /// The flag table as a pure function of a draw r in [0, 1].
    static int FlagForDraw(float r);
    /// The level table as a pure function of a draw r in [0, 1].
    static int LevelForDraw(float r);
};
