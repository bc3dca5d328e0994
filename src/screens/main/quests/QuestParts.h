#pragma once

#include "core/types/S.h"
#include "engine/ui/View.h"

/// What the quest pages have in common.
namespace QuestParts {

inline constexpr float TileSide = 84;
inline constexpr Vec2 ButtonSize{124, 64};
/// Room in a list for the red dots that stand out from its rows.
inline constexpr ui::Insets ListPad{0, 4};

/// A quest's goal over its progress.
ui::Node Goal(ui::Field<ui::Label>& descText, ui::Field<ui::Bar>& fill);

void PlayClaimSounds();
/// Shows what a claim granted, brings the red dots and the quest banner up to date, and saves.
/// Does nothing for a claim that granted nothing.
void FinishClaim(const std::vector<S::ItemStruct>& granted);

} // namespace QuestParts
