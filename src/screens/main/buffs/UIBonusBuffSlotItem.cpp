/*
 * Shows the permanent bonus buff and lets the player raise its level. Refresh takes the level and
 * experience from the tracking record and the three percentages from that level's row. A level-up
 * changes the record first, then spreads the new stats, redraws the card and plays the animation.
 */
#include "screens/main/buffs/UIBonusBuffSlotItem.h"

#include "core/sound/SoundManager.h"
#include "core/ui/Kit.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/AdsBuffUtility.h"

using namespace ui::nodes;

Node UIBonusBuffSlotItem::Layout()
{
    // Each stat adds a label to statTexts, which Refresh fills by position, so attack, defence and
    // health must keep the same order in both places.
    const auto stat = [this](const std::string& name) {
        return Row({.grow = 1, .gap = 6}, Image("Growth/ui_icon_" + name).Size(36),
            Label(statTexts, theme::Gain));
    };
    return Row({.pad = 16, .gap = 16}, Emblem("bonus"),
        Column({.grow = 1, .gap = 8},
            Row({.gap = theme::Gap}, Label(Loc("ui_text_buff_bonus"), theme::Heading),
                Label(levelText, theme::Accent)),
            Row(stat("atk"), stat("def"), stat("hp")), Bar(fill, theme::PurpleBar)),
        IconButton(theme::Yellow, "UI/arrow_up", UI_CLICK(OnClick_LevelUp))
            .Children({RedDot()})
            .As(levelUpButton))
        .As(bg);
}

void UIBonusBuffSlotItem::Refresh()
{
    const PlayerTrackingInformation& tracking = PlayerUtil::GetPlayerTracking();
    const int level = tracking.bonusBuffLevel;
    const bool isMax = AdsBuff::Utility::IsBonusMaxLevel();
    // This buff has no timer: it counts as working from level 1 on, and at level 0 the card is
    // plain.
    ShowWorking(level > 0);
    levelText->SetText(isMax ? ui::Text("Lv. MAX") : Loc("text_level_format", level));
    ShowProgress(tracking.bonusBuffExp, AdsBuff::Utility::GetBonusLevelUpCost(), isMax);
    // Hidden, not just disabled, while a level-up is not possible.
    levelUpButton->SetActive(AdsBuff::Utility::CanLevelUpBonus());

    // The row of the current level, so the card shows what the bonus gives now and not what the
    // next level would.
    const AdsBuffInformation& row = AdsBuff::Utility::GetLevelInformation(level);
    int slot = 0;
    for (const float percent : {row.bonus_buff_atk, row.bonus_buff_def, row.bonus_buff_hp})
        statTexts[slot++]->SetText(Format("{0:N1}%", percent));
}

void UIBonusBuffSlotItem::OnClick_LevelUp()
{
    SoundManager::Instance().PlayOneShot("UI_button_Growth");
    // A refused level-up leaves the card as it is; only the click's sound has been played.
    if (!AdsBuff::Utility::LevelUpBonus())
        return;
    ApplyAdsBuffs();
    Refresh();
    Celebrate();
}
