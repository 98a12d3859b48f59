// Every hangar popup's dimmer draws over the whole turret list, its tabs and its cards, through the
// shipped hangar scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui_draw_list.h"
#include "game/hangar/turret_button_manager.h"
#include "tests/game/hangar/hangar_fixture.h"

namespace {
// Opens each popup in a newly set-up hangar, builds the UI draw list and compares positions in it:
// a later item covers an earlier one, so the dimmer's index must exceed that of the last item
// under ListArea. OwnerOf turns a draw item into its object, and IsUnder climbs the parents to
// tell whether that object belongs to the list.
const GameObject* OwnerOf(const UiDrawItem& item) {
    return item.image ? item.image->gameObject : item.label->gameObject;
}
// The walk starts at the object itself, so the ancestor counts as under itself.
bool IsUnder(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

TEST_F(HangarTest, EveryPopupsDimmerDrawsOverTheTurretList) {
    struct Case {
        const char* popup;
        const char* dimmer;
        std::function<void()> open;
    };
    // The first two popups depend on saved values, which must be written before the managers
    // start; the other two are opened by a press once the scene is loaded.
    const Case cases[] = {
        {"daily", "DailyFade", [] { store().SetInt(SavedKeys::kDay, 1); }},
        {"gift", "GiftFade", [] { store().SetInt(SavedKeys::kRewardCount, 2); }},
        {"reset", "ResetConfirm", [] {}},
        {"settings", "SettingsFade", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        TearDown();
        SetUp();
        ReturningPlayer();
        c.open();
        StartManagers();
        TurretDataManager::Instance->BUYNEWTurret(0);
        HangarScene::Register();
        SceneManager::LoadSceneNow(HangarScene::kName);
        home = HomeUI::Instance;
        StepSeconds(0.5f);
        if (std::string(c.popup) == "reset") home->GetBtnResetAsk();
        if (std::string(c.popup) == "settings") TapUi(World::Find("BtnSettings"));
        StepSeconds(1);
        const GameObject* dimmer = World::Find(c.dimmer);
        ASSERT_TRUE(dimmer && dimmer->activeInHierarchy());
        const GameObject* list = World::Find("ListArea");
        ASSERT_TRUE(list);

        std::vector<UiDrawItem> items;
        UiDrawList::Build(items);
        // A dimmer that is never drawn stays at -1 and fails the last check, since lastOfList
        // cannot be lower.
        int dimmerAt = -1, lastOfList = -1, listItems = 0;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const GameObject* owner = OwnerOf(items[static_cast<size_t>(i)]);
            if (owner == dimmer) dimmerAt = i;
            if (IsUnder(owner, list)) {
                lastOfList = i;
                ++listItems;
            }
        }
        EXPECT_GT(listItems, 10) << "the tabs and the cards are drawn";
        EXPECT_GT(dimmerAt, lastOfList);
    }
}
}  // namespace
