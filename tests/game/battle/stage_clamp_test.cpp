// The stage rule lives in one place: a battle that starts with a stored stage outside 1..5 plays the
// nearest stage, stores it and says so in the log.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/battle/battle_data.h"
#include "game/saved/game_data_manager.h"
#include "tests/support/test_world.h"

namespace {
class StageClamp : public WorldTest {};

TEST_F(StageClamp, AStoredStageOutsideOneToFiveBecomesTheNearestWithALogLine) {
    struct Case {
        int stored;
        int plays;
    };
    const Case cases[] = {{0, 1}, {-4, 1}, {1, 1}, {3, 3}, {5, 5}, {6, 5}, {99, 5}};
    for (bool withManager : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "stored " << c.stored << (withManager ? " in the manager" : ""));
            Logger::StartCapture();
            // Held inactive: its fields are what the battle reads; it loads nothing.
            auto* data =
                GameObject::Create("GameDataManager", nullptr, false)->AddComponent<GameDataManager>();
            GameDataManager::Instance = withManager ? data : nullptr;
            int& stored = withManager ? data->i_selectLevel : BattleData::Fallback().i_selectLevel;
            stored = c.stored;
            EXPECT_EQ(BattleData::ClampStageAtBattleStart(), c.plays);
            EXPECT_EQ(stored, c.plays);
            EXPECT_EQ(BattleData::SelectedStage(), c.plays);
            EXPECT_EQ(Logger::CapturedContains("is not one of 1..5: the battle plays stage " +
                                               std::to_string(c.plays)),
                      c.stored != c.plays);
            GameDataManager::Instance = nullptr;
            Logger::StopCapture();
        }
    }
}
}  // namespace
