/*
 * Draws the player's profile and changes the portrait in two steps: a tap on a tile goes through
 * Select and only marks a hero, and the equip button then hands that hero to Profile. Refresh is
 * the common redraw: it rereads the player's records, refreshes the list, whose tiles compare
 * themselves with selectedHero, and decides whether the equip button shows. RefreshFill is its
 * cheaper part, for the level and experience alone. Renaming is left to a popup of its own.
 */
#include "screens/main/account/UIAccInformationPopup.h"

#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "player/PlayerData.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/Profile.h"
#include "screens/main/account/UINicknameChangePopup.h"
#include "screens/main/account/UIPortraitItem.h"
#include "server/BackendManager.h"
#include "widgets/HeroPortrait.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;

void UIAccInformationPopup::Open()
{
    PlayClickSound();
    UIManager::Open<UIAccInformationPopup>();
}

Node UIAccInformationPopup::Layout()
{
    return Dialog(Loc("ui_text_profile"), {.width = 660, .height = 940}, Identity(),
        Label(Loc("ui_text_profile_portraits"), theme::Heading),
        List(itemList, {.style = theme::Well, .pad = 12, .gap = 8}).Columns(5),
        Button(equipButton, theme::Green, Loc("ui_text_profile_equip"), UI_CLICK(OnClick_Equip))
            .Width(300)
            .Self(Align::Center));
}

Node UIAccInformationPopup::Identity()
{
    const Node rename = Button(
        theme::Blue.Small(), Loc("ui_text_profile_rename"), UI_CLICK(OnClick_OpenChangeNickname));
    return Row({.style = theme::Well, .pad = 16, .gap = 16}, Embed(portrait, 140.f),
        Column({.grow = 1, .gap = 8},
            Row({.gap = 8}, Label(nickNameText, theme::Heading.Literal()).Grow(),
                rename.Children({TutorialPointer({E::TutorialNavigationType::nickname})})),
            Row({.gap = 8}, Label("ID", theme::Muted), Label(uidText, theme::Muted)),
            Row({.gap = 12}, Label(levelText, theme::Accent),
                Bar(expFill, theme::BlueBar).Grow())));
}

void UIAccInformationPopup::Initialize()
{
    // A currency change can alter the level line and the bar, so it takes the short redraw and
    // leaves the tiles alone.
    PlayerEvents::Instance().currencyChanged.Subscribe(this, &UIAccInformationPopup::RefreshFill);
    PlayerEvents::Instance().profileChanged.Subscribe(this, &UIAccInformationPopup::Refresh);
    // Has to be filled before SetItems, which takes its size, and whose callback looks ids up in
    // it by index.
    heroIds = Profile::PortraitChoices();
    // The callback reads selectedHero each time it runs, so refreshing the list is enough to move
    // the selection mark.
    itemList->SetItems<UIPortraitItem>(heroIds.size(), [this](UIPortraitItem& item, int index) {
        const std::string& id = heroIds[static_cast<std::size_t>(index)];
        item.Initialize(index, id, id == selectedHero);
    });
    Refresh();
}

void UIAccInformationPopup::Close()
{
    BasePopup::Close();
    // The marks for new portraits are cleared on leaving and not on opening, so the tiles can show
    // their red dots while the popup is up.
    Profile::MarkPortraitsSeen();
}

void UIAccInformationPopup::Select(int index)
{
    // The index is a position in heroIds; at() throws for one outside it, such as a tile's initial
    // -1.
    selectedHero = heroIds.at(static_cast<std::size_t>(index));
    Refresh();
}

void UIAccInformationPopup::Refresh()
{
    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    portrait->ShowHero(player.portrait_character_index);
    nickNameText->SetText(player.nick_name);
    uidText->SetText(PlayerData::Instance().UId());
    RefreshFill();
    itemList->Refresh();
    // Equipping is offered only when it would change something: with hero A equipped, the button
    // is hidden while nothing or A is picked, and shown once B is.
    equipButton->SetActive(
        !selectedHero.empty() && selectedHero != player.portrait_character_index);
}

void UIAccInformationPopup::RefreshFill()
{
    using ExtensionContainer::ToShortString;
    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    levelText->SetText(Loc("text_level_format", player.account_level));
    expFill->SetValue(Profile::ExpFraction());
    expFill->SetText(
        ToShortString(player.account_exp) + "/" + ToShortString(Profile::ExpForNextLevel()));
}

void UIAccInformationPopup::OnClick_Equip()
{
    PlayClickSound();
    // A refused portrait ends here, with neither the animation nor a sync.
    if (!Profile::EquipPortrait(selectedHero))
        return;
    portrait->Punch();
    BackendManager::Instance().Sync();
}

void UIAccInformationPopup::OnClick_OpenChangeNickname()
{
    PlayClickSound();
    TutorialManager::Instance().Tracking(
        E::QuestClearType::change_nick, E::TutorialNavigationType::nickname);
    UINicknameChangePopup::Open();
}
