#include "screens/heroes/dice/UIDiceSelectAbilityPopup.h"

#include "core/system/LocalCache.h"
#include "core/ui/Kit.h"
#include "core/ui/UIDropDown.h"
#include "data/Tables.h"
#include "player/rules/QuestUtility.h"
#include "screens/heroes/dice/DiceLook.h"
#include "screens/heroes/dice/UIHeroDicePopup.h"
#include "widgets/UINeedCurrency.h"

using namespace ui::nodes;

namespace {

constexpr int StatCount = static_cast<int>(E::DiceStatType::boss_dmg) + 1;

int MostStats()
{
    return Utility::GetGlobalSettingInt("dice_option_select_max");
}

} // namespace

void UIDiceSelectAbilityPopup::Open(const std::string& heroId)
{
    UIManager::OpenNew<UIDiceSelectAbilityPopup>(heroId);
}

Node UIDiceSelectAbilityPopup::Layout()
{
    // An entry's place in the list is its rarity's value.
    std::vector<ui::Text> rarities;
    for (int value = 0; value <= static_cast<int>(E::DiceRarity::SS); ++value)
        rarities.emplace_back(E::ToString(static_cast<E::DiceRarity>(value)));
    const auto statBox = [this](int index) {
        return CheckBox(checkImages,
            Loc(Format("text_add_{0}", static_cast<E::DiceStatType>(index))),
            UI_CLICK(OnClick_OptionButton, index));
    };

    return Dialog(Loc("ui_text_dice_auto"),
        ValueRow(Loc("ui_text_dice_target_rarity"), DropDown(selectDropDown, rarities, [](int) {})),
        Column({.style = theme::Well, .pad = 16, .gap = theme::Gap},
            Label(abilitySelectAmountText, theme::Accent),
            Grid(2, {.gap = 8}, Each(StatCount, statBox)),
            Label(Loc("ui_text_dice_any_stat"), theme::Muted)),
        CostButton(
            needCurrency, theme::Purple, Loc("ui_text_dice_start"), UI_CLICK(OnClick_GiveAbility)));
}

void UIDiceSelectAbilityPopup::Initialize()
{
    selectDropDown->SetValue(static_cast<int>(LocalCache::Instance().autoSelectDiceRarity));
    Refresh();
}

void UIDiceSelectAbilityPopup::Refresh()
{
    const auto& stats = LocalCache::Instance().autoSelectStatTypeList;
    abilitySelectAmountText->SetText(
        Loc("ui_text_dice_option_setting", static_cast<int>(stats.size()), MostStats()));
    for (int index = 0; index < StatCount; ++index) {
        checkImages[index]->SetChecked(
            std::ranges::count(stats, static_cast<E::DiceStatType>(index)) > 0);
    }
    DiceLook::ShowPrice(*needCurrency, board.Offer());
}

void UIDiceSelectAbilityPopup::OnClick_OptionButton(int index)
{
    PlayClickSound();
    auto& stats = LocalCache::Instance().autoSelectStatTypeList;
    const auto stat = static_cast<E::DiceStatType>(index);
    if (std::erase(stats, stat) == 0 && std::ssize(stats) < MostStats())
        stats.push_back(stat);
    Refresh();
}

void UIDiceSelectAbilityPopup::OnClick_GiveAbility()
{
    PlayClickSound();
    if (!board.Offer().allowed)
        return;
    LocalCache& kept = LocalCache::Instance();
    kept.autoSelectDiceRarity = static_cast<E::DiceRarity>(selectDropDown->GetValue());
    Quest::Utility::GuideTracking(E::QuestClearType::char_dice, 1);
    if (auto* dice = UIManager::Instance().FindOpenPopup<UIHeroDicePopup>())
        dice->SetAutoSelectOptions({kept.autoSelectDiceRarity, kept.autoSelectStatTypeList});
    Close();
}
