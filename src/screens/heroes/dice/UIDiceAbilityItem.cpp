#include "screens/heroes/dice/UIDiceAbilityItem.h"

#include "core/ui/Kit.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/rules/DiceBoard.h"
#include "screens/heroes/dice/DiceLook.h"

using namespace ui::nodes;

Node UIDiceAbilityItem::Layout()
{
    return Button(frame, theme::CardButton,
        Row({.gap = theme::Gap}, Image(rarityImage).Size(60),
            Image("UI/star_empty").Size(44).Margin(8).As(rankLockImage),
            Label(abilityText, theme::Value).Grow(), Label(abilityValueText, theme::Heading),
            Image("UI/lock").Size(40).As(lockGO),
            Image("UI/unlock").Size(40).Alpha(0.35f).As(unlockGO)),
        onClick)
        .Pad({16, 8})
        .Height(80);
}

void UIDiceAbilityItem::Refresh(const DiceBoard& board)
{
    const bool isOpen = board.IsOpen(index);
    const DiceOption option = isOpen && board.Option(index) ? *board.Option(index) : DiceOption{};
    const bool hasAbility = option.stat_value != 0;

    frame->SetStyle(!isOpen ? theme::Trough : option.IsLock() ? theme::Selected : theme::Card);
    rankLockImage->SetActive(!isOpen);
    rarityImage->SetActive(isOpen);
    rarityImage->SetSprite(DiceLook::Icon(option.rarity));
    if (!isOpen)
        abilityText->SetText(Loc("ui_text_grade_lock_condition", DiceBoard::OpeningGrade(index)));
    else if (hasAbility)
        abilityText->SetText(Loc(Format("text_add_{0}", option.stat_type)));
    else
        abilityText->SetText(Loc("ui_text_dice_default_ability"));
    abilityText->SetColor(hasAbility ? theme::color::Text : theme::color::Muted);
    abilityValueText->SetActive(hasAbility);
    abilityValueText->SetText(Format("{0:N1}%", option.stat_value));
    abilityValueText->SetColor(DiceLook::TextColor(option.rarity));
    lockGO->SetActive(option.IsLock());
    unlockGO->SetActive(hasAbility && !option.IsLock());
}

void UIDiceAbilityItem::PlayRolled()
{
    rarityImage->Punch(0.4f);
    abilityValueText->Punch();
}
