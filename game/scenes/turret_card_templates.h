#pragma once
// The hangar's turret cards and the two ship rows of the upgrade tab: 960 x 200 frames anchored to the
// top of their scroll content, the preview holder on the left, name, level and damage in the middle, the
// action button on the right, and a cyan edge bar with an "EQUIPPED" tag for a mounted turret.
#include <functional>

#include "engine/core/game_object.h"

class Label;
class RectTransform;
class TurretButtonManager;

namespace TurretCardTemplates {
inline constexpr float kCardWidth = 960;
inline constexpr float kCardHeight = 200;

void UpgradeCard(GameObject& root);  ///< TurretButtonSettingSelf
void SellCard(GameObject& root);     ///< TurretSellButtonSelfSetting
void ChangeCard(GameObject& root);   ///< TurretChangeButtonSelfSetting
void StoreCard(GameObject& root);    ///< StoreTurretButtonSettingSelf

/// The cards' action buttons, at their place on a card under `root`, for the cards and for overlays that
/// must look exactly like them. The price label of the buy and upgrade buttons comes back in `price`.
RectTransform* BuyButton(GameObject& root, std::function<void()> onClick, Label** price);
RectTransform* UpgradeButton(GameObject& root, std::function<void()> onClick, Label** price);
RectTransform* EquipButton(GameObject& root, std::function<void()> onClick);

/// The ship hit-point row (row 0) and the assist row (row 1) under the upgrade tab's `content`, wired to
/// `lists` (its ShipHPUpgrade, AssistUpgrade and assist labels and button).
void ShipRows(GameObject* content, TurretButtonManager& lists);
}  // namespace TurretCardTemplates
