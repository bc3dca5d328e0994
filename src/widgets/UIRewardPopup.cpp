/*
 * Shows granted items as tiles that pop in one after another. Lists that have to wait are stored
 * as callbacks on the popup stack of `UIManager`, and each `Close` asks for the next one, which
 * keeps the chain going.
 */
#include "widgets/UIRewardPopup.h"

#include "core/sound/SoundManager.h"
#include "core/ui/Kit.h"
#include "widgets/ResultsFrame.h"
#include "widgets/UIDropItem.h"

using namespace ui::nodes;

namespace {

constexpr float GoodsSide = 128;
constexpr float HeroSide = 176;
constexpr float TileSecondsApart = 0.06f;
constexpr float LastTileSeconds = 0.8f;

/// In the order of showing.
enum class Group { Heroes, Artifacts, Equipment, Goods };

Group GroupOf(const S::ItemStruct& item)
{
    switch (item.type) {
    case E::ItemType::character:
        return Group::Heroes;
    case E::ItemType::artifact:
        return Group::Artifacts;
    case E::ItemType::equipement:
        return Group::Equipment;
    default:
        return Group::Goods;
    }
}

void Show(const std::vector<S::ItemStruct>& items)
{
    UIManager::Instance().CreatePopup<UIRewardPopup>().Initialize(items);
}

bool IsShowing()
{
    return UIManager::Instance().FindOpenPopup<UIRewardPopup>() != nullptr;
}

} // namespace

void UIRewardPopup::Open(const std::vector<S::ItemStruct>& items)
{
    // The callback holds its own copy of the list, since the caller's may be gone by the time it
    // runs. It goes through `Open` again, so it queues once more if a reward popup is showing
    // then.
    if (!IsShowing())
        Show(items);
    else
        UIManager::Instance().popupStack.emplace([items] { Open(items); });
}

void UIRewardPopup::OpenByGroup(const std::vector<S::ItemStruct>& items)
{
    // The queue is a stack, so the last group goes in first.
    std::map<Group, std::vector<S::ItemStruct>, std::greater<>> groups;
    for (const S::ItemStruct& item : items)
        groups[GroupOf(item)].push_back(item);
    for (const auto& [group, members] : groups)
        UIManager::Instance().popupStack.emplace([members] { Show(members); });
    // If a reward popup is already showing, its `Close` starts the queue instead. An empty list
    // must not set off popups that others have queued.
    if (!groups.empty() && !IsShowing())
        UIManager::Instance().OpenNextPopup();
}

Node UIRewardPopup::Layout()
{
    const Node tiles = Wrap({.pad = 8, .gap = 16, .justify = Justify::Center}).As(contents);
    return ResultsFrame(
        Loc("ui_text_rewards_received"), Scroll({}, tiles), UI_CLICK(OnClick_Close));
}

void UIRewardPopup::Initialize(const std::vector<S::ItemStruct>& items)
{
    // Leaving through `Close` also moves the queue on, so an empty list does not hold up what
    // waits behind it.
    if (items.empty()) {
        Close();
        return;
    }
    contents->Clear();
    float delay = 0;
    for (const S::ItemStruct& item : items) {
        auto& tile =
            contents->Add<UIDropItem>(GroupOf(item) == Group::Heroes ? HeroSide : GoodsSide);
        tile.ShowItem(item);
        tile.PopIn(delay);
        // Delays run 0, 0.06, 0.12 and so on; from the fifteenth tile they stay at 0.8, so a long
        // list does not keep the player waiting.
        delay = std::min(delay + TileSecondsApart, LastTileSeconds);
    }
    SoundManager::Instance().PlayOneShot("SummonAndReward_Complete");
}

void UIRewardPopup::Close()
{
    // A repeated call during closing would take a second popup off the queue.
    if (IsClosing())
        return;
    BasePopup::Close();
    UIManager::Instance().OpenNextPopup();
}
