/*
 * Draws one dungeon's card inside a lock and with a notice dot, and leads to its entry popup.
 * `Layout` settles what depends on the type alone, such as name, picture and description.
 * `Initialize` writes the stage and key count, and can be run again whenever those change.
 */
#include "screens/main/dungeon/UIDungeonBannerItem.h"

#include "core/ui/Kit.h"
#include "player/rules/DungeonUtility.h"
#include "screens/main/dungeon/DungeonParts.h"
#include "screens/main/dungeon/UIDungeonEnterPopup.h"
#include "widgets/ContentsLock.h"
#include "widgets/RedpointNode.h"

using namespace ui::nodes;

namespace {

struct Marks {
    E::LockType lock;
    E::RedNotiType dot;
};

/// In the order of `E::DungeonType`.
constexpr Marks DungeonMarks[] = {
    {E::LockType::dungeon, E::RedNotiType::GoldDungeon},
    {E::LockType::dungeon_exp, E::RedNotiType::CharExpDungeon},
    {E::LockType::dungeon_arti, E::RedNotiType::ArtiDungeon},
};

constexpr float BannerHeight = 208;

} // namespace

Node UIDungeonBannerItem::Layout()
{
    // The enum value is the index, so value 1 takes the second row, with the `dungeon_exp` lock
    // and the `CharExpDungeon` dot. A new dungeon type needs its row at the matching place, or
    // this reads past the table.
    const Marks& marks = DungeonMarks[static_cast<int>(dungeonType)];
    const Node caption = Column({.gap = 4, .align = Align::Start},
        Label(nameText, DungeonParts::Name(dungeonType), theme::Title),
        Label(levelText, theme::Accent), Spacer(),
        Row({.style = theme::Pill, .pad = {10, 4, 20, 4}, .gap = 8},
            DungeonParts::KeyIcon(dungeonType, 44), Label(amountText, theme::Heading)));
    const ui::Text about([type = dungeonType] { return Dungeon::Utility::GetDungeonDesc(type); });
    const Node card = Column({.style = theme::Card, .pad = 6},
        DungeonParts::Banner(dungeonType, BannerHeight, caption),
        Row({.height = 58, .pad = {18, 0, 12, 0}, .gap = 8},
            Label(about, theme::Muted.Sized(22)).Grow(), Image("UI/arrow_right").Size(28)));
    return LockedWithCaption(marks.lock,
        Button(theme::Bare, card, UI_CLICK(OnClick_OpenDungeonEnter))
            .Aligned(Align::Stretch)
            .Children({RedPoint({marks.dot})}));
}

void UIDungeonBannerItem::Initialize()
{
    levelText->SetText(
        Loc("ui_text_dungeon_level", Dungeon::Utility::GetPlayerDungeonStage(dungeonType)));
    amountText->SetText(DungeonParts::KeyAmount(dungeonType));
}

void UIDungeonBannerItem::OnClick_OpenDungeonEnter()
{
    PlayClickSound();
    // Opens with or without a key, since the entry popup is also where a key is earned.
    UIDungeonEnterPopup::Open(dungeonType);
}
