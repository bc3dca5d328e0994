#pragma once

#include <string_view>

class BasePopup;

/// What the popups of a boss fight share.
namespace PopupEffects {

/// A hero on the field, if there is one, says one of the texts `keyPrefix` + 1 to 5.
void LetHeroSay(std::string_view keyPrefix);
/// Keeps the popup in sight while the stage behind it fades.
void LiftOverCurtain(BasePopup& popup);

} // namespace PopupEffects
