/*
 * Prices the card's turret from its type and saved level, writes that price on the card and hands
 * it to the hangar's sell popup with the card's texts.
 */
#include "game/hangar/turret_sell_button_self_setting.h"

#include "engine/core/number_format.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/home_ui.h"
#include "game/saved/turret_data_manager.h"

int TurretSellButtonSelfSetting::SellPrice() const {
    const TurretDataManager* turrets = TurretDataManager::Instance;
    // An index outside the level list gives 0, as does an absent manager, so the label then reads
    // 0.
    if (!turrets || i_myIndex < 0 || static_cast<size_t>(i_myIndex) >= turrets->list_TurretLevel.size())
        return 0;
    return turrets->SellPriceCaculator(i_myTurretType,
                                       turrets->list_TurretLevel[static_cast<size_t>(i_myIndex)]);
}

void TurretSellButtonSelfSetting::RefreshOwn() {
    if (Label* label = text_sellPrice.get()) label->text = FormatN0(SellPrice());
}

void TurretSellButtonSelfSetting::GetBtnSell() {
    HangarSound::Play("btn");
    HomeUI* home = HomeUI::Instance;
    if (!home) return;
    const auto text = [](const Ref<Label>& label) { return label ? label->text : std::string(); };
    // The price is worked out again at the press, so it follows the level saved now.
    home->SellPopupOpen(text(text_Name), text(text_Level), text(text_DMG), SellPrice(), i_myIndex,
                        i_myTurretType);
}
