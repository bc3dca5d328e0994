/*
 * Shows the odds of one kind of summon and lets the player step through its levels. Open stores
 * the request in the popup and refreshes it; an arrow changes just the level and goes through the
 * same Refresh, which fetches the odds anew and hands each row its rarity's part.
 */
#include "screens/shop/summon/rates/UISummonProbabilityPopup.h"

#include "core/ui/Kit.h"
#include "player/rules/SummonOdds.h"
#include "screens/shop/summon/rates/UISummonProbabilityItem.h"

using namespace ui::nodes;

void UISummonProbabilityPopup::Open(E::SummonType summonType, int summonLevel, int maxLevel,
    const std::string& pickupCharacterIndex)
{
    auto* popup = UIManager::OpenNew<UISummonProbabilityPopup>();
    if (!popup)
        return;
    popup->summonType = summonType;
    popup->currentLevel = summonLevel;
    popup->maxLevel = maxLevel;
    popup->pickupCharacterIndex = pickupCharacterIndex;
    // Refresh reads all four fields, so they have to be set before it.
    popup->Refresh();
}

Node UISummonProbabilityPopup::Layout()
{
    using enum E::Rarity;
    return Dialog(Loc("ui_text_summon_rates_title"), {.height = 1060},
        Stack({.style = theme::Trough, .height = 84}, Label(summonLevelText, theme::Heading),
            IconButton(theme::Blue, "UI/arrow_left", UI_CLICK(OnClick_LevelControll, true))
                .At(Anchor::Left, {10, 0})
                .As(preLevelButtons),
            IconButton(theme::Blue, "UI/arrow_right", UI_CLICK(OnClick_LevelControll, false))
                .At(Anchor::Right, {-10, 0})
                .As(nextLevelButtons))
            .As(stepper),
        Scroll({.gap = theme::Gap}, Embed(rows, legend), Embed(rows, epic), Embed(rows, rare),
            Embed(rows, normal)));
}

void UISummonProbabilityPopup::Refresh()
{
    // With ten levels, level 1 shows only the right arrow and level 10 only the left one.
    stepper->SetActive(maxLevel > 1);
    summonLevelText->SetText(Loc("ui_text_summont_level", currentLevel));
    preLevelButtons->SetActive(currentLevel > 1);
    nextLevelButtons->SetActive(currentLevel < maxLevel);

    const auto odds = Summon::Utility::GetOdds(summonType, currentLevel, pickupCharacterIndex);
    // Rows are matched by rarity, not by place, so the odds need an entry even for a rarity of
    // zero weight.
    for (const Ref<UISummonProbabilityItem>& row : rows)
        row->Refresh(summonType, odds.at(row->GetRarity()));
}

void UISummonProbabilityPopup::OnClick_LevelControll(bool isPreLevel)
{
    PlayClickSound();
    // std::clamp needs `maxLevel` to be at least 1.
    currentLevel = std::clamp(currentLevel + (isPreLevel ? -1 : 1), 1, maxLevel);
    Refresh();
}
