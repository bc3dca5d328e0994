/*
 * Builds the item square in Face and refills it through Show, so one tile can display one item
 * after another. ShowItem turns an item into a rarity, a picture and a text for Show, then adds
 * the job mark where the item has one. The layout must exist before the tile is filled, since
 * filling writes to its widgets.
 */
#include "widgets/ItemTile.h"

#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "player/rules/Items.h"
#include "player/rules/SummonUtility.h"

using namespace ui::nodes;

namespace {

// As shares of the tile's side.
constexpr float IconInset = 0.14f;
constexpr float JobMarkSide = 0.3f;

constexpr float FrameWidth = 5;
constexpr float LargeTileSide = 120;

} // namespace

Node ItemTile::Face()
{
    // The default side of 104 is below the limit of 120 and gets the small type.
    const ui::TextStyle& type = side >= LargeTileSide ? theme::Value : theme::Small;
    return Stack({.style = theme::Rarity(E::Rarity::normal), .width = side, .height = side},
        Image(icon).Fill(),
        Image(jobImage)
            .Size(side * JobMarkSide)
            .At(Anchor::TopLeft, {FrameWidth, FrameWidth})
            .Hidden(),
        Label(amountText, type.Right())
            .Dock(Anchor::Bottom)
            .Margin({FrameWidth, FrameWidth, FrameWidth + 3, FrameWidth}))
        .As(rarityBG);
}

void ItemTile::Show(E::Rarity rarity, Sprite picture, const std::string& text)
{
    rarityBG->SetStyle(theme::Rarity(rarity));
    // The sprite's id tells a portrait from an icon. A portrait reaches to the frame with a margin
    // of 5, while an icon on a tile of 104 gets 104 * 0.14 = 14.56.
    const bool isPortrait = picture.Id().starts_with("UnitCard/");
    icon->EditBox().margin = isPortrait ? FrameWidth : side * IconInset;
    icon->SetSprite(picture);
    icon->SetActive(!picture.IsEmpty());
    // Removes the mark of the item shown before, so SetJob has to come after Show.
    jobImage->SetActive(false);
    SetText(text);
}

void ItemTile::ShowItem(const S::ItemStruct& item)
{
    const bool isHero = item.type == E::ItemType::character;
    Show(item.rarity, Utility::GetItemIcon(item),
        isHero || item.value == "dia" ? item.amount.ToString()
                                      : ExtensionContainer::ToShortString(item.amount));
    // A hero item's value has to be turned into a hero id for the table, while an equipment item's
    // value is the key itself.
    if (isHero)
        SetJob(DataManager::Require<CharacterListInformation>(Utility::GetHeroId(item.value)).job);
    else if (item.type == E::ItemType::equipement)
        SetJob(DataManager::Require<EquipListInformation>(item.value).job);
}

void ItemTile::SetText(const std::string& text)
{
    amountText->SetText(text);
    amountText->SetActive(!text.empty());
}

void ItemTile::SetJob(E::Job job)
{
    jobImage->SetSprite(Summon::Utility::GetJobIcon(job));
    jobImage->SetActive(true);
}

void ItemTile::HideJob()
{
    jobImage->SetActive(false);
}
