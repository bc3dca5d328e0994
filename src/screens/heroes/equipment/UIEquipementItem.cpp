/*
 * Draws one piece of equipment as a card. `Of` gathers the piece's state into plain data,
 * Initialize turns that into picture, level and marks, and a tap passes the stored position to
 * `onSelect`.
 */
#include "screens/heroes/equipment/UIEquipementItem.h"

#include "core/resources/AtlasContainer.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerEquipInformation.h"
#include "widgets/ClaimedMark.h"

using namespace ui::nodes;

EquipementItemData EquipementItemData::Of(int position, bool isSelect, EquipPage page)
{
    const EquipInformation& piece = PlayerUtil::GetPlayerEquip().GetEquipementInformation(position);
    return {position, piece.IsWorn(), isSelect, piece.level, piece.id, page};
}

Node UIEquipementItem::Layout()
{
    return isButton ? Button(theme::Bare, Card(), UI_CLICK(OnClick_Select)).Self(Align::Center)
                    : Card();
}

Node UIEquipementItem::Card()
{
    return Face().Children(
        {Image("UI/check").Size(34).At(Anchor::TopRight, {-4, 4}).Hidden().As(equipImageGO),
            ClaimedMark(56).Hidden().As(checkImageGO),
            Stack({.style = theme::Selection}).Fill().Hidden().As(selectImageGO)});
}

void UIEquipementItem::Initialize(EquipementItemData dataValue)
{
    data = std::move(dataValue);
    // The data is already stored by now, so with an unknown id GetData returns the new values
    // while picture and marks stay as they were.
    const auto* row = DataManager::GetData<EquipListInformation>(data.equip_list_id);
    if (!row)
        return;
    Show(row->rarity, Utility::GetSprite(E::AtlasType::Equip, row->icon_name),
        Utility::ToText("text_level_format", data.level));
    SetJob(row->job);
    equipImageGO->SetActive(data.isEquip);
    // One flag feeds two marks, and the page picks between them: a selected card on the level-up
    // page has the frame off and the tick on.
    selectImageGO->SetActive(data.isSelect && data.equipPage == EquipPage::Equip);
    checkImageGO->SetActive(data.isSelect && data.equipPage == EquipPage::LevelUp);
}

void UIEquipementItem::OnClick_Select()
{
    PlayClickSound();
    // A copy, since the handler may fill this card anew.
    if (const auto handler = onSelect)
        handler(data.index);
}
