/*
 * Builds the pieces that the dungeon banner, entry and sweep views share, from the dungeon type
 * and, for rewards, a level. `RewardWell` lays out an empty row and binds it to the caller's
 * field. `ShowRewards` is given that row once the layout exists, and can be called again for
 * another level.
 */
#include "screens/main/dungeon/DungeonParts.h"

#include "core/ui/Kit.h"
#include "data/tables/GlobalTables.h"
#include "player/rules/DungeonRun.h"
#include "player/rules/DungeonUtility.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

namespace DungeonParts {

ui::Text Name(E::DungeonType type)
{
    // Passes a function and not a finished string, so the lookup is left to the text.
    return ui::Text([type] { return Dungeon::Utility::GetDungeonName(type); });
}

Node Banner(E::DungeonType type, float height, Node caption)
{
    const std::string picture = "Lobby/banner_" + Dungeon::Utility::GetDungeonBgName(type);
    return Stack({.style = theme::Well, .height = height, .pad = {24, 16}},
        Image(picture, Fit::Cover).Fill().Margin(4), std::move(caption));
}

Node KeyIcon(E::DungeonType type, float side)
{
    return Image("Goods/" + Dungeon::Utility::GetKeyInformation(type)->icon_name)
        .Size(side)
        .Named("keyImage");
}

std::string KeyAmount(E::DungeonType type)
{
    // With 2 keys held and a limit of 3 this reads "2/3". One limit serves all the dungeon types.
    return Format("{0}/{1}", Dungeon::Utility::GetPlayerKey(type),
        Utility::GetGlobalSettingInt("dungeon_max_enter"));
}

Node RewardWell(ui::Text caption, ui::Field<ui::Widget>& rewardContents)
{
    return Column({.style = theme::Well, .pad = 16, .gap = 8},
        Label(std::move(caption), theme::Muted.Centered()),
        Row({.gap = theme::Gap, .justify = Justify::Center}).As(rewardContents));
}

void ShowRewards(ui::Widget& rewardContents, E::DungeonType type, int level)
{
    constexpr float tileSide = 128;
    // Without this, the tiles of the level shown before would stay beside the new ones.
    rewardContents.Clear();
    for (const S::ItemStruct& reward : Dungeon::Utility::GetRewards(type, level)) {
        rewardContents.Add<UIInventoryItem>(tileSide, UIInventoryItem::Tap::SimpleDetail)
            .InitializeReward(reward);
    }
}

} // namespace DungeonParts
