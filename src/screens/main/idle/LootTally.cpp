/*
 * Draws a time, a kill count and a grid of loot tiles for the popups that embed it. The caller
 * passes time and kills, while the loot is read from EnemyManager's rewardItemDict, which Reset
 * empties for whoever else reads it.
 */
#include "screens/main/idle/LootTally.h"

#include "battle/managers/EnemyManager.h"
#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "server/BackendManager.h"
#include "server/time/UTCTimer.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

namespace {

constexpr float TileSide = 100;

Node Counter(std::string_view icon, Node value)
{
    return Row({.style = theme::Well, .gap = theme::Gap, .justify = Justify::Center},
        Image(icon).Size(44), std::move(value));
}

} // namespace

Node LootTally::Layout()
{
    return Column({.gap = theme::Gap},
        Grid(2, {.gap = theme::Gap},
            Counter("Lobby/ui_icon_clock", Label(idleTimeText, theme::Heading)),
            Counter("Lobby/ui_icon_kill", Label(enemyKillAmountText, theme::Heading))),
        Column({.style = theme::Well, .pad = 16, .justify = Justify::Center},
            Wrap({.gap = theme::Gap, .justify = Justify::Center}).As(contents),
            Label(Loc("ui_text_idle_no_loot"), theme::Muted.Centered()).As(emptyNotice))
            .MinSize(0, 244));
}

void LootTally::Refresh(TimeSpan elapsed, int kills)
{
    // A clock set back would give a negative span; it is shown as 00:00:00.
    elapsed = std::max(elapsed, TimeSpan{});
    idleTimeText->SetText(
        Format("{0:D2}:{1:D2}:{2:D2}", elapsed.Hours(), elapsed.Minutes(), elapsed.Seconds()));
    enemyKillAmountText->SetText(Loc("ui_text_enemy_clear_amount_format", kills));
    for (const auto& [index, loot] : EnemyManager::Instance().rewardItemDict) {
        // An unknown index yields an empty Ref, which is filled once. Later calls find the tile
        // and update its amount without repeating the pop-in.
        Ref<UIInventoryItem>& tile = itemDict[index];
        if (!tile) {
            tile = &contents->Add<UIInventoryItem>(TileSide, UIInventoryItem::Tap::SimpleDetail);
            tile->PopIn();
        }
        tile->Initialize(loot);
        tile->RefreshText("x" + ExtensionContainer::ToShortString(loot.amount));
    }
    emptyNotice->SetActive(itemDict.empty());
}

void LootTally::Reset()
{
    UTCTimer::Instance().RefreshUtcTime(BackendManager::Instance().GetServerDateTime());
    // Tiles, their index and the battle's count go together: a kept index would point at removed
    // tiles, and a kept count would bring the loot back on the next Refresh.
    contents->Clear();
    itemDict.clear();
    EnemyManager::Instance().rewardItemDict.clear();
}
