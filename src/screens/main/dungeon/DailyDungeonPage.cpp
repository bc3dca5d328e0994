/*
 * Builds one banner for each dungeon type and fills them all again when currency or the day
 * changes, after having the dungeon notices checked.
 */
#include "screens/main/dungeon/DailyDungeonPage.h"

#include "core/ui/Kit.h"
#include "player/PlayerEvents.h"
#include "player/notices/RedNotiManager.h"
#include "screens/main/dungeon/UIDungeonBannerItem.h"
#include "server/ServerEvents.h"

using namespace ui::nodes;

Node DailyDungeonPage::Layout()
{
    std::vector<Node> banners;
    for (const E::DungeonType type : E::Values<E::DungeonType>())
        banners.push_back(Embed(bannerItems, type));
    return Column({.gap = 16}, Node::Many(banners));
}

void DailyDungeonPage::Initialize()
{
    PlayerEvents::Instance().currencyChanged.SubscribeOnce(this, &DailyDungeonPage::Setup);
    ServerEvents::Instance().dayChanged.SubscribeOnce(this, &DailyDungeonPage::Setup);
    // The subscriptions only report later changes, so the first fill is a direct call.
    Setup();
}

void DailyDungeonPage::Setup()
{
    RedNotiManager::Instance().CheckDungeon();
    for (const Ref<UIDungeonBannerItem>& banner : bannerItems)
        banner->Initialize();
}
