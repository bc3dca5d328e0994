/*
 * Centres a caption on a plate of at least 120 by 52, whose rarity style and text are set
 * together.
 */
#include "widgets/RarityItem.h"

#include "core/ui/Kit.h"

using namespace ui::nodes;

Node RarityItem::Layout()
{
    return Row({.pad = {16, 10}, .justify = Justify::Center}, Label(text, theme::Value.Centered()))
        .MinSize(120, 52)
        .As(rarityBG);
}

void RarityItem::Initialize(E::Rarity rarity, const std::string& caption)
{
    rarityBG->SetStyle(theme::Rarity(rarity));
    text->SetText(caption);
}
