#include "screens/heroes/artifacts/UIArtiSummonItem.h"

#include "core/resources/AtlasContainer.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "core/ui/Scatter.h"
#include "data/Tables.h"
#include "player/rules/ArtiUtility.h"
#include "screens/heroes/artifacts/UIArtiSummonPage.h"

using namespace ui::nodes;
using Utility::ToText;

Node UIArtiSummonItem::Layout()
{
    const Node rune = Stack({.width = 104, .height = 104}, Image(artiRarityIcon).Fill(),
        Image(artiIcon).Size(72).At(Anchor::Center),
        Image("UI/lock").Size(36).At(Anchor::BottomRight).As(lockGO), Stack().Fill().As(sparks));
    const Node price = Row({.gap = 4, .justify = Justify::Center},
        Image("Goods/ui_icon_gacha_arti_ticket").Size(28).As(ticketIcon),
        Label(amountText, theme::Small));
    return Row({.style = theme::Card, .height = 120, .pad = {10, 8, 14, 8}, .gap = theme::Gap},
        rune,
        Column({.grow = 1, .gap = 4},
            Row({.gap = 10}, Label(nameText, theme::Heading.Sized(26)),
                Label(levelText, theme::Accent.Sized(22))),
            Label(descText, theme::Gain.Sized(22)), Label(probabilityText, theme::Muted)),
        Button(levelUpButton, theme::Green,
            Column({.align = Align::Center}, Label(levelUpText, theme::Value), price))
            .Size(164, 88)
            // The press may hand this row another artifact, so the id goes as a copy.
            .OnPress([this] { page->Press_Down(std::string(index)); })
            .OnRelease([this] {
                if (page)
                    page->Press_Up();
            })
            .Children({RedDot().As(redNoti)}));
}

void UIArtiSummonItem::UpdateData(UIArtiSummonPage& owner, const std::string& id)
{
    page = owner;
    index = id;
    const auto& row = DataManager::Require<ArtiListInformation>(id);
    const ArtiSummonItemData data = Arti::Utility::GetItemData(id);

    artiRarityIcon->SetSprite(
        Utility::GetSprite(E::AtlasType::Summon, Format("ui_frame_rune_{0}", row.rarity)));
    artiIcon->SetSprite(Utility::GetSprite(E::AtlasType::Artifact, id));
    artiIcon->SetColor(data.isLock ? theme::color::Dimmed : Color::White);
    lockGO->SetActive(data.isLock);
    nameText->SetText(Loc(row.name_text_loc));
    levelText->SetText(
        data.isMax ? Loc("text_level_format", "Max") : Loc("text_level_format", data.level));
    descText->SetText(ToText("ui_desc_locale_format", ToText(Format("ui_text_job_{0}", row.job)),
        ToText(Format("text_{0}", row.stat_type)), data.bonus));
    descText->SetColor(data.isLock ? theme::color::Muted : theme::color::Gain);
    probabilityText->SetText(
        Loc("ui_text_arti_level_up_probability", static_cast<float>(data.chance) / 100));
    probabilityText->SetActive(!data.isMax);
    ShowButton(data, Arti::Utility::GetSplitValue(row.rarity));
}

void UIArtiSummonItem::ShowButton(const ArtiSummonItemData& data, int splitValue)
{
    if (data.canSplit) {
        levelUpText->SetText(Loc("ui_text_arti_split"));
        amountText->SetText(Format("{0}", splitValue));
    } else if (data.isMax) {
        levelUpText->SetText("MAX");
    } else {
        levelUpText->SetText(Loc("text_lv_up"));
        amountText->SetText(Format("{0}/{1}", data.amount, data.need));
    }
    amountText->SetActive(data.canSplit || !data.isMax);
    amountText->SetColor(data.isMax || data.canLevelUp ? theme::color::Text : theme::color::Short);
    ticketIcon->SetActive(data.canSplit);
    levelUpButton->SetState(data.canLevelUp);
    redNoti->SetActive(data.canLevelUp);
}

void UIArtiSummonItem::Celebrate()
{
    artiIcon->Punch();
    levelText->Punch();
    Scatter(*sparks, "UI/sparkle", theme::color::Accent, 5, 70);
}
