/*
 * Shows one shared stat and sells levels of it by tap or by hold. Each step of a press calls
 * `LevelUp`, which buys as many levels as the popup's multiple, and the end of the press calls
 * `OnRelease`, which brings the combat power up to date once for the whole press. `isPress` links
 * the two by telling the first step of a press from its repeats. `pressCount` uses that to find
 * players who tap again and again, and `Refresh` then shows them the hint about holding.
 */
#include "screens/main/growth/UICommonStatItem.h"

#include "battle/fortress/Fortress.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/FortressManager.h"
#include "battle/managers/InGameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "player/rules/CommonGrowthUtility.h"
#include "screens/main/growth/UICommonGrowthPopup.h"
#include "widgets/UINeedCurrency.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;

namespace {

// Steps come 0.04 apart at first and 0.02 apart later, which doubles the pace of a long hold.
constexpr ui::HoldRule HoldPace{
    .delay = 0.3f, .interval = 0.04f, .fastAfter = 1, .fastInterval = 0.02f};
constexpr Vec2 ButtonSize{204, 84};
constexpr float GlowSeconds = 0.4f;

/// Only attack, defence and health have a step in the tutorial.
Node PointerFor(E::StatType statType)
{
    // The step is found by name: a stat called `attack` looks for `stat_attack_up`. A stat with no
    // such step gets an empty node, and so no pointer.
    const auto step =
        E::TryParse<E::TutorialNavigationType>(Format("stat_{0}_up", E::ToString(statType)));
    return step ? TutorialPointer({*step}) : Node{};
}

} // namespace

Node UICommonStatItem::Layout()
{
    // The enum's name serves as part of both the text key and the sprite path, so a new stat needs
    // a text and an icon named after it.
    const std::string name = E::ToString(statType);
    return Row({.style = theme::Well, .pad = {14, 8}, .gap = 16},
        Stack(
            IconTile(icon), Image(levelUpGlow, "UI/sparkle").Size(96).At(Anchor::Center).Alpha(0)),
        Column({.grow = 1, .gap = 2},
            Row({.gap = 12}, Label(statNameText, Loc("common_stat_" + name), theme::Heading),
                Label(levelText, theme::Accent.Sized(22))),
            Label(currentStatValueText, theme::Gain.Sized(26))),
        LevelUpButton(),
        Stack({.style = theme::Trough, .width = ButtonSize.x, .height = ButtonSize.y},
            Label(Loc("ui_text_max_level"), theme::Accent.Centered()))
            .As(maxButton))
        .Do([this, name](ui::Widget&) { icon->SetSprite("Growth/ui_icon_" + name); });
}

Node UICommonStatItem::LevelUpButton()
{
    const Node holdHint = Stack({.style = theme::Bubble, .width = 220, .pad = {12, 6}},
        Label(Loc("ui_text_hold_to_level_up"), theme::Speech.Sized(20).Centered()));
    return CostButton(needGoldCost, theme::Yellow, Loc("ui_text_enhance"))
        .As(levelUpButton)
        .Size(ButtonSize.x, ButtonSize.y)
        .OnHold([this] { return LevelUp(); }, HoldPace)
        .OnRelease([this] { OnRelease(); })
        .Children({RedDot().As(redNoti), PointerFor(statType),
            holdHint.Outside(Anchor::Left, {-8, 20}).Untouchable().As(pressNoti)});
}

void UICommonStatItem::Refresh()
{
    // One offer feeds the whole row, so level, price, dot and buttons agree with each other. The
    // price is for the full multiple, while the stat value shown belongs to `offer.level`.
    const auto offer = CommonGrowth::Utility::LevelUpOffer(statType, popup.GetMultipleValue());
    levelText->SetText(Loc("text_level_format", offer.level));
    currentStatValueText->SetText(
        CommonGrowth::Utility::ToUnit(statType, CommonStatData::GetStat(statType, offer.level)));
    needGoldCost->Initialize(E::CurrencyType::gold, ExtensionContainer::ToShortString(offer.cost));
    needGoldCost->SetAffordable(offer.allowed);
    redNoti->SetActive(offer.allowed);
    // The second separate tap is the first to bring up the hint.
    pressNoti->SetActive(pressCount > 1);
    // The button and the label for the top level have the same size and take turns, so the row
    // keeps its shape.
    maxButton->SetActive(offer.isMax);
    levelUpButton->SetActive(!offer.isMax);
}

void UICommonStatItem::ForgetTaps()
{
    pressCount = 0;
    pressNoti->SetActive(false);
}

bool UICommonStatItem::LevelUp()
{
    const int levels = popup.GetMultipleValue();
    // Tested at every step, since a hold can use up the gold or reach the top level midway. It
    // comes before any state changes, so a press that buys nothing leaves `isPress` false.
    if (!CommonGrowth::Utility::CanLevelUp(statType, levels))
        return false;
    popup.PressStatButton(this);
    // `exchange` returns the old flag. The first step of a press finds false and adds one, and a
    // repeat finds true and sets 0. Two taps thus give 1 and 2, while a hold gives 1 and then 0,
    // as that player already knows how to hold. The count is set before the purchase, so a row
    // refresh during it sees the new value.
    pressCount = std::exchange(isPress, true) ? 0 : pressCount + 1;

    CommonGrowth::Utility::LevelUp(statType, levels);
    // The stat is shared, so all the heroes and the fortress's attack zone are refreshed, and only
    // after the level has gone up.
    CharacterManager::Instance().AllCharacterStatRefresh();
    FortressManager::Instance().GetFortress().ShareingAttackZoneRefresh();

    SoundManager::Instance().PlayOneShot("UI_button_Growth");
    icon->Punch();
    // During a hold the steps come faster than the 0.4 fade ends. The running fade is stopped
    // first, or it would go on pulling the alpha down from 1.
    levelUpGlow->KillAllTweens();
    levelUpGlow->alpha = 1;
    levelUpGlow->FadeTo(0, GlowSeconds);
    return true;
}

void UICommonStatItem::OnRelease()
{
    // A press also ends with its scene, when there is nothing left to tell.
    if (!std::exchange(isPress, false) || !InGameManager::HasInstance() ||
        !UIManager::HasInstance())
        return;
    // Reached only if the press bought something. Doing this here and not in `LevelUp` spares a
    // hold from repeating it at every step.
    InGameManager::Instance().OpenCombatPowerUp();
    popup.Refresh();
}
