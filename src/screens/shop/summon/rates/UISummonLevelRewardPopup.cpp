/*
 * Fills a scrolling dialog with one row for each record of the hero summon level table. A row
 * turns its level's reward into an item tile and a name, and compares its own level with the
 * player's next one to choose its look. The rows are added in Initialize and show the state at
 * that time; nothing here claims a reward.
 */
#include "screens/shop/summon/rates/UISummonLevelRewardPopup.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/rules/SummonRewards.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

namespace {

/// One summon level and its reward, ticked once it has been claimed.
class UISummonStepRewardItem : public ui::View {
public:
    UISummonStepRewardItem(const GachaCharInformation& level, int nextLevel)
        : level(level), nextLevel(nextLevel)
    {
    }

protected:
    Node Layout() override;

private:
    // Held by reference, so the table's record must outlive the row.
    const GachaCharInformation& level;
    int nextLevel;

    UI_FIELD(UIInventoryItem, rewardItem);
};

Node UISummonStepRewardItem::Layout()
{
    constexpr float tileSide = 84;
    const S::ItemStruct reward = Summon::Utility::GetLevelReward(level);
    const Node tile = Embed(rewardItem, tileSide, UIInventoryItem::Tap::Detail)
                          .With<UIInventoryItem>([reward](UIInventoryItem& item) {
                              item.Initialize(reward);
                              item.SetItemStruct({reward.type, reward.value, 1, reward.rarity});
                          });
    // The reward's value serves as a key into the item table, so each level's reward needs a
    // record there.
    const auto& item = DataManager::Require<ItemInformation>(reward.value);
    return Row({.style = level.gacha_char_lv == nextLevel ? theme::Selected : theme::Well,
                   .pad = {20, 10, 12, 10},
                   .gap = theme::Gap},
        Column({.grow = 1}, Label(Loc("ui_text_step_reward", level.gacha_char_lv), theme::Heading),
            Label(Loc(item.item_name_locale_id), theme::Muted)),
        Image("UI/check").Size(40).Hidden(level.gacha_char_lv >= nextLevel), tile);
}

} // namespace

Node UISummonLevelRewardPopup::Layout()
{
    return Dialog(Loc("ui_text_summon_level_rewards"), {.height = 960},
        Label(Loc("ui_text_summon_level_rewards_desc"), theme::Muted.Centered()),
        Scroll({.pad = 4, .gap = 8}).As(contents));
}

void UISummonLevelRewardPopup::Initialize()
{
    const int nextLevel = PlayerUtil::GetPlayerSummon().hero_summon_reward_level;
    for (const auto& level : DataManager::GetDataEnumerable<GachaCharInformation>())
        contents->Add<UISummonStepRewardItem>(level, nextLevel);
}
