/*
 * Fills in one inventory card: the preview goes in first, and each refresh then rewrites the
 * labels and ends with the hooks of the card's own kind. Turret data is read by two keys, the
 * inventory entry for level and damage and the turret type for name and reload time. The equipped
 * test compares the entry alone, so two owned turrets of one type are told apart.
 */
#include "game/hangar/owned_turret_card.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "game/hangar/card_text.h"
#include "game/hangar/turret_preview.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/turret_data_manager.h"

void OwnedTurretCard::PreviewSetting() {
    TurretPreview::AddTo(img_bg.get(), i_myTurretType, PreviewAnchoredPosition());
    ButtonUpdate();
}

void OwnedTurretCard::ButtonUpdate() {
    const TurretDataManager* turrets = TurretDataManager::Instance;
    if (!turrets) return;
    const auto entry = static_cast<size_t>(i_myIndex);
    const auto type = static_cast<size_t>(i_myTurretType);
    // Returning from here also skips RefreshOwn and CheckIfItsEquipped, so the equipped look keeps
    // its former state too.
    if (i_myIndex < 0 || entry >= turrets->list_TurretLevel.size() ||
        entry >= turrets->list_allTurretDMG.size()) {
        LogWarning("Turret card: {} is not an inventory entry; the card is left as it was", i_myIndex);
        return;
    }
    if (Label* level = text_Level.get()) level->text = CardText::Level(turrets->list_TurretLevel[entry]);
    // An entry with an unknown type still gets its level and its equipped look; only the name and
    // the damage keep their old text.
    if (i_myTurretType >= 0 && type < turrets->str_turretName.size() && type < turrets->f_reloadTime.size()) {
        if (Label* name = text_Name.get()) name->text = turrets->str_turretName[type];
        if (Label* dmg = text_DMG.get())
            dmg->text = CardText::Damage(turrets->list_allTurretDMG[entry], turrets->f_reloadTime[type]);
    }
    RefreshOwn();
    CheckIfItsEquipped();
}

void OwnedTurretCard::RemoveThisButton() {
    Destroy(gameObject);
}

int OwnedTurretCard::EquippedSlot() const {
    const PlayerDataManager* player = PlayerDataManager::Instance;
    if (!player) return -1;
    const auto& entries = player->i_player_turret_equipped_upgradebutton_index;
    for (size_t s = 0; s < entries.size(); ++s)
        if (entries[s] == i_myIndex) return static_cast<int>(s);
    return -1;
}

void OwnedTurretCard::CheckIfItsEquipped() {
    ShowEquipped(EquippedSlot() >= 0);
}
