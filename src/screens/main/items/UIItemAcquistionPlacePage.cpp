/*
 * Lists the places an item comes from, as rows under its summary. The page makes the rows as hints
 * or as destinations, and a destination stays locked until the player's guide quest level reaches
 * the one in GotoInformation. The row's button then either travels or says which level is needed.
 */
#include "screens/main/items/UIItemAcquistionPlacePage.h"

#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/ItemDetailUtility.h"
#include "screens/main/items/ItemSummary.h"
#include "screens/navigation/Goto.h"
#include "widgets/UINotiPopup.h"

using namespace ui::nodes;

Node UIAcquistionPlaceItem::Layout()
{
    const Node face = Row({.gap = 6}, Image("UI/lock").Size(28).As(lockGO),
        Label(Loc("ui_text_item_goto"), theme::Value));
    return Row({.style = theme::Card, .height = 84, .pad = {16, 8}, .gap = theme::Gap},
        Image(isHint ? "UI/info" : "UI/sparkle").Size(36),
        Label(acquistionPlaceText, theme::Value).Grow(),
        Button(gotoButton, theme::Yellow.Small(), face, UI_CLICK(OnClick_Goto)).Width(128));
}

void UIAcquistionPlaceItem::Initialize(E::ItemGoToPlace place)
{
    acquisionPlace = place;
    acquistionPlaceText->SetText(
        Loc("ui_text_purchase_place", Utility::ToText(Format("ui_text_{0}_desc", place))));
    gotoButton->SetActive(!isHint);
    // The hint test stands first, so a hint's place is not looked up in GotoInformation. With an
    // opening level of 7, a player at 6 finds the row locked and one at 7 finds it open.
    const bool isLocked =
        !isHint && PlayerUtil::GetPlayerInformation().guide_quest_level < OpeningGuideLevel();
    // The lock's visibility is also the record of the locked state: OnClick_Goto reads it to
    // choose between the notice and the journey.
    lockGO->SetActive(isLocked);
    gotoButton->SetState(!isLocked);
}

int UIAcquistionPlaceItem::OpeningGuideLevel() const
{
    return DataManager::Require<GotoInformation>(acquisionPlace).guide_quest_lv;
}

void UIAcquistionPlaceItem::OnClick_Goto()
{
    PlayClickSound();
    if (lockGO->IsActiveSelf())
        UINotiPopup::Open(Utility::ToText("ui_text_goto_guide_lock", OpeningGuideLevel()));
    else
        Utility::Goto(acquisionPlace);
}

Node UIItemAcquistionPlacePage::Layout()
{
    return Column({.gap = theme::Gap}, Embed(summary),
        Label(Loc("ui_text_item_places"), theme::Accent), Column({.gap = 8}).As(contents));
}

void UIItemAcquistionPlacePage::Initialize(const S::ItemStruct& item)
{
    summary->Show(item);
    // Rows are added below, so those of an earlier item have to go first. Hints come before the
    // destinations.
    contents->Clear();
    for (const E::ItemGoToPlace place : ItemDetail::Utility::GetEmptyGoto(item))
        contents->Add<UIAcquistionPlaceItem>(true).Initialize(place);
    for (const E::ItemGoToPlace place : ItemDetail::Utility::GetItemGoToPlace(item))
        contents->Add<UIAcquistionPlaceItem>(false).Initialize(place);
}
