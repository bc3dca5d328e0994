#include "screens/heroes/dice/UIHeroDicePopup.h"

#include "battle/managers/InGameManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/Fixed.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/rules/QuestUtility.h"
#include "screens/heroes/dice/DiceLook.h"
#include "screens/heroes/dice/UIDiceAbilityItem.h"
#include "screens/heroes/dice/UIDiceProbabilityDetailPopup.h"
#include "screens/heroes/dice/UIDiceSelectAbilityPopup.h"
#include "screens/heroes/growth/UIHeroGrowthPopup.h"
#include "screens/heroes/window/UIHeroLevelInformationItem.h"
#include "server/BackendManager.h"
#include "widgets/Counters.h"
#include "widgets/UINeedCurrency.h"
#include "widgets/UINotiPopup.h"
#include "widgets/tutorial/TutorialManager.h"

using namespace ui::nodes;

namespace {

// The pace of the automatic roll, in seconds of game time.
constexpr float AutoRollDelay = 0.15f;
constexpr float AutoRollInterval = 0.1f;

} // namespace

void UIHeroDicePopup::Open(const std::string& heroId)
{
    UIManager::OpenNew<UIHeroDicePopup>(heroId);
}

Node UIHeroDicePopup::Layout()
{
    const auto slot = [this](int index) {
        return Embed(abilityItems, index, UI_CLICK(OnClick_OptionLock, index));
    };
    return Dialog(Loc("ui_text_dice_title"), {.width = 672}, Heading(),
        Column({.style = theme::Well, .pad = 12, .gap = 8}, Each(board.SlotCount(), slot),
            Label(Loc("ui_text_dice_lock_hint"), theme::Muted.Centered())),
        Row({.style = theme::Well, .pad = {28, 12}, .gap = theme::Gap},
            Image(DiceLook::Icon(E::DiceRarity::S)).Size(60),
            Column({.grow = 1}, Label(Loc("ui_text_dice_all_s"), theme::Muted),
                Label(optionText, theme::Value)),
            Image("UI/lock").Size(40).As(optionLockGO))
            .As(optionBG),
        Row({.gap = theme::Gap, .align = Align::Stretch, .justify = Justify::End},
            Button(autoOptionButton, theme::Green, Loc("ui_text_dice_auto"),
                UI_CLICK(OnClick_AutoGiveOption))
                .Grow(),
            CostButton(
                needCurrency, theme::Purple, Loc("ui_text_dice_roll"), UI_CLICK(OnClick_GiveOption))
                .Grow()
                .As(optionButton)));
}

Node UIHeroDicePopup::Heading()
{
    return Row({.gap = 16}, Embed(heroInformation, 140.f),
        Column({.grow = 1, .gap = theme::Gap, .align = Align::Start}, Label(nameText, theme::Title),
            Balance(E::CurrencyType::dice, currencyAmountText)),
        Button(theme::Blue.Small(), Loc("ui_text_dice_odds"), UI_CLICK(OnClick_Detail)).Width(120));
}

void UIHeroDicePopup::Initialize()
{
    TutorialManager::Instance().Tracking(
        E::QuestClearType::char_dice, E::TutorialNavigationType::dice);
    const auto& row = DataManager::Require<CharacterListInformation>(characterIndex);
    heroInformation->Initialize(
        characterIndex, PlayerUtil::GetPlayerCharacter().characterDict.at(characterIndex));
    nameText->SetText(Loc(row.name_loc_id));
    optionText->SetText(
        Loc(Format("text_{0}_percent", row.all_s_dice_open_stat_type), row.all_s_dice_open_value));
    InGameManager::OnCurrencyRefreshAction().Subscribe(this, &UIHeroDicePopup::Refresh);
    Refresh();
}

void UIHeroDicePopup::Close()
{
    if (IsClosing())
        return;
    autoRoll.Stop();
    if (auto* growth = UIManager::Instance().FindOpenPopup<UIHeroGrowthPopup>())
        growth->Refresh();
    BackendManager::Instance().Sync();
    BasePopup::Close();
}

void UIHeroDicePopup::Refresh()
{
    for (const Ref<UIDiceAbilityItem>& item : abilityItems)
        item->Refresh(board);
    const bool isAllS = board.RefreshAllS();
    optionLockGO->SetActive(!isAllS);
    optionBG->SetStyle(isAllS ? theme::Selected : theme::Well);
    optionText->SetColor(isAllS ? theme::color::Gain : theme::color::Text);

    const GrowthOffer offer = board.Offer();
    currencyAmountText->SetText(ExtensionContainer::ToShortString(offer.balance));
    optionButton->SetButtonStyle(isRoll ? theme::Red : theme::Purple);
    optionButton->SetText(Loc(isRoll ? "ui_text_dice_stop" : "ui_text_dice_roll"));
    DiceLook::ShowPrice(*needCurrency, offer);
    autoOptionButton->SetActive(!isRoll);
    autoOptionButton->SetState(offer.allowed);
}

DiceBoard::Result UIHeroDicePopup::Roll(const std::optional<DiceTarget>& target)
{
    const DiceBoard::Result result = board.Roll(target);
    Refresh();
    for (int slot = 0; slot < abilityItems.Count(); ++slot) {
        if (result != DiceBoard::Result::Refused && board.GetCanRoll(slot))
            abilityItems[slot]->PlayRolled();
    }
    return result;
}

void UIHeroDicePopup::SetAutoSelectOptions(DiceTarget target)
{
    if (isRoll || board.IsFullLock())
        return;
    isRoll = true;
    Refresh();
    autoRoll = StartRoutine(CoRoll(std::move(target)));
}

Routine UIHeroDicePopup::CoRoll(DiceTarget target)
{
    co_await Fixed::WaitForSeconds(AutoRollDelay);
    while (board.Offer().allowed) {
        co_await Fixed::WaitForSeconds(AutoRollInterval);
        if (Roll(target) == DiceBoard::Result::TargetDrawn) {
            SoundManager::Instance().PlayOneShot("SummonAndReward_Complete");
            break;
        }
    }
    StopRolling();
}

void UIHeroDicePopup::StopRolling()
{
    autoRoll.Stop();
    isRoll = false;
    Refresh();
}

bool UIHeroDicePopup::RefuseFullLock()
{
    if (!board.IsFullLock())
        return false;
    UINotiPopup::Open(Utility::ToText("ui_noti_all_dice_lock"), UINotiPopup::PositionType::Bottom);
    return true;
}

void UIHeroDicePopup::OnClick_GiveOption()
{
    PlayClickSound();
    if (isRoll) {
        StopRolling();
        return;
    }
    if (RefuseFullLock() || Roll(std::nullopt) == DiceBoard::Result::Refused)
        return;
    Quest::Utility::GuideTracking(E::QuestClearType::char_dice, 1);
    InGameManager::Instance().OpenCombatPowerUp();
}

void UIHeroDicePopup::OnClick_AutoGiveOption()
{
    PlayClickSound();
    if (!RefuseFullLock())
        UIDiceSelectAbilityPopup::Open(characterIndex);
}

void UIHeroDicePopup::OnClick_OptionLock(int optionIndex)
{
    PlayClickSound();
    if (board.ToggleLock(optionIndex))
        Refresh();
}

void UIHeroDicePopup::OnClick_Detail()
{
    UIDiceProbabilityDetailPopup::Open();
}
