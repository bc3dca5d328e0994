/*
 * Fills two panels that describe one piece of equipment: one offers equipping and levelling up,
 * the other shows the piece at a given level and experience. Both pass a position in the player's
 * equipment record and an EquipProgress to the shared ShowPiece, which draws the card, the bar and
 * the bonus, and then add their own labels. Since the progress travels apart from the record, a
 * level not yet reached can be drawn by the same code. The panels only read the record; presses go
 * to the handlers given to the constructor.
 */
#include "screens/heroes/equipment/EquipementInformation.h"

#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/rules/EquipLevelUp.h"
#include "player/rules/EquipUtility.h"
#include "player/rules/EquipWear.h"
#include "screens/heroes/equipment/UIEquipementItem.h"
#include "widgets/Counters.h"
#include "widgets/RarityItem.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;
using namespace Equip::Utility;

namespace {

constexpr float CardSide = 148;
constexpr float PanelHeight = 276;

} // namespace

// Takes the id from the record but level and experience from `progress`, so the two may differ.
// `index` has to be a real position, not NoPiece.
void EquipementPanel::ShowPiece(
    int index, const EquipProgress& progress, std::string_view bonusFormat)
{
    const std::string& id = PlayerUtil::GetPlayerEquip().GetEquipementInformation(index).id;
    const auto& row = DataManager::Require<EquipListInformation>(id);
    equipementItem->Initialize({.index = index, .level = progress.level, .equip_list_id = id});

    // The cost of the next level is asked for only below the maximum; at the maximum a full bar
    // with a word replaces the count.
    if (progress.IsMax()) {
        fillImage->SetValue(1);
        fillImage->SetText("Max");
    } else {
        ShowCount(*fillImage, progress.exp, GetEquipLevelUpValue(progress.level, row.rarity));
    }

    const E::StatType stat = DataManager::Require<EquipTypeInfoInformation>(row.type).stat;
    // Turns a fraction into a percentage: 0.12347 becomes 12.347, which the rounding below makes
    // 12.35.
    const float percent = GetEquipStatValue(progress.level, row.type, row.rarity) * 100;
    // Rounded, so that the float's last digit never shows.
    abilityText->SetText(Loc(Format("text_{0}_s_percent_orange", stat),
        Format(bonusFormat, std::round(percent * 100) / 100)));
}

Node EquipementInformation::Layout()
{
    const Node piece = Row({.grow = 1, .gap = 20}, Embed(equipementItem, CardSide, false),
        Column({.grow = 1, .gap = theme::Gap},
            Row({.gap = theme::Gap}, Embed(rarityText), Label(nameText, theme::Heading).Grow()),
            Label(abilityText, theme::Heading), Bar(fillImage, theme::BlueBar)));
    // The level-up button and the maximum-level notice share one grid cell, and Initialize shows
    // one of them.
    const Node actions = Grid(2, {.gap = theme::Gap},
        Button(equipButton, theme::Orange, Loc("ui_text_equip"), onEquipOrRelease),
        Stack(Button(levelUpButton, theme::Green, Loc("ui_text_equip_level_up"), onLevelUp)
                  .Children({TutorialPointer({E::TutorialNavigationType::equip_slot})}),
            Column({.style = theme::Trough, .justify = Justify::Center},
                Label(Loc("ui_text_max_level"), theme::Accent.Centered()))
                .As(maxLevelButton)));

    return Stack({.style = theme::Well, .height = PanelHeight, .pad = 16},
        Column({.gap = theme::Gap}, piece, actions).As(equipInformation),
        Column({.gap = 8, .align = Align::Center, .justify = Justify::Center},
            IconTile(emptyEquipTypeImage, 120),
            Label(Loc("ui_text_equip_slot_empty"), theme::Heading),
            Label(Loc("ui_text_equip_choose"), theme::Muted.Centered()))
            .As(noneEquipInformation));
}

void EquipementInformation::Initialize(int index, E::EquipType type)
{
    noneEquipInformation->SetActive(index == NoPiece);
    equipInformation->SetActive(index != NoPiece);
    // NoPiece has no record to look up, so the work ends with the outline. The hidden half keeps
    // its old texts until a piece is shown again.
    if (index == NoPiece) {
        emptyEquipTypeImage->SetSprite(Format("Growth/ui_icon_equipment_{0}", type));
        return;
    }
    const EquipInformation& piece = PlayerUtil::GetPlayerEquip().GetEquipementInformation(index);
    const auto& row = DataManager::Require<EquipListInformation>(piece.id);
    const EquipProgress progress{piece.level, piece.exp};
    ShowPiece(index, progress, "{0}");
    rarityText->Initialize(row.rarity, Utility::ToText(Format("ui_text_rarity_{0}", row.rarity)));
    nameText->SetText(Loc(row.name_text_id));
    // Style and text are set for both cases, because the same button is reused as the choice moves
    // between worn and unworn pieces.
    equipButton->SetButtonStyle(piece.IsWorn() ? theme::Red : theme::Orange);
    equipButton->SetText(Loc(piece.IsWorn() ? "ui_text_equip_release" : "ui_text_equip"));
    levelUpButton->SetActive(!progress.IsMax());
    maxLevelButton->SetActive(progress.IsMax());
}

Node EquipementLevelUpInformation::Layout()
{
    return Column({.gap = 10, .justify = Justify::Center},
        Embed(equipementItem, CardSide, false).Self(Align::Center),
        Row({.height = 36, .gap = 6, .justify = Justify::Center}, Label(levelText, theme::Heading),
            Image("UI/rise").Size(32).Animated(Motion::Bob).As(upImage)),
        Bar(fillImage, theme::BlueBar), Label(abilityText, theme::Value.Centered()));
}

void EquipementLevelUpInformation::Initialize(int index, const EquipProgress& progress)
{
    ShowPiece(index, progress, "{0:N2}");
    // Comes after ShowPiece, which fills the card along with its level text; in the other order
    // the level would return to the card and stand there as well as in levelText.
    equipementItem->SetText({});
    levelText->SetText(Loc("text_level_format", progress.level));
    // Colour and arrow are set on each call, so a panel that showed a gain loses both marks when
    // the next progress has none.
    levelText->SetColor(progress.isUp ? theme::color::Gain : theme::color::Text);
    upImage->SetActive(progress.isUp);
}
