/*
 * Shows one rarity's total chance above a list of its entries, in an accordion that starts open.
 * Refresh runs again when the level changes: the first call creates the entry widgets, and later
 * calls rewrite them by position.
 */
#include "screens/shop/summon/rates/UISummonProbabilityItem.h"

#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"
#include "core/ui/UIAccordion.h"
#include "data/Tables.h"
#include "player/rules/SummonOdds.h"
#include "player/rules/Utility.h"
#include "widgets/UIProbabilityItem.h"

using namespace ui::nodes;

Node UISummonProbabilityItem::Layout()
{
    const Node heading = Row(Label(Loc(Format("ui_text_rarity_{0}", rarity)),
                                 theme::Heading.Colored(theme::RarityColor(rarity)))
                                 .Grow(),
        Label(probabilityText, theme::Heading));
    return Accordion(openButton, heading, Column({.gap = 8}).As(contents))
        .With<UIAccordion>([](UIAccordion& row) { row.SetOpen(true); });
}

void UISummonProbabilityItem::Refresh(
    E::SummonType summonType, const Summon::Utility::RarityOdds& odds)
{
    SetActive(odds.weight > 0);
    probabilityText->SetText(Format("{0}%", Utility::GetPercent(odds.weight)));
    for (std::size_t i = 0; i < odds.shown.size(); ++i) {
        const std::string& id = odds.shown[i];
        // An entry's picture and name are set only when it is added, so place i must stand for the
        // same id in later calls.
        if (i == items.size())
            AddEntry(summonType, id);
        items[i]->Refresh(odds.Share(id));
        items[i]->SetPickup(id == odds.featured);
        // An entry without a chance is hidden, not removed, which keeps the places of the others.
        items[i]->SetActive(odds.Share(id) > 0);
    }
}

void UISummonProbabilityItem::AddEntry(E::SummonType summonType, const std::string& id)
{
    auto& entry = contents->Add<UIProbabilityItem>();
    items.emplace_back(&entry);
    // Banners draw heroes too, so both kinds share this branch. What is neither a hero nor an
    // artifact is taken for equipment.
    if (summonType == E::SummonType::Hero || summonType == E::SummonType::Pickup) {
        entry.ShowHero(id, 0);
    } else if (summonType == E::SummonType::Arti) {
        entry.Initialize(rarity, Utility::GetSprite(E::AtlasType::Artifact, id),
            DataManager::Require<ArtiListInformation>(id).name_text_loc, 0);
    } else {
        entry.ShowEquipment(id, 0);
    }
}
