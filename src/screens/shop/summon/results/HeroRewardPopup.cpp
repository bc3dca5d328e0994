/*
 * Supplies what results made of heroes have in common: the level gauge and diamond balance, hero
 * cards, and a sync with the backend after a batch and on closing.
 */
#include "screens/shop/summon/results/HeroRewardPopup.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerWalletInformation.h"
#include "screens/shop/summon/SummonParts.h"
#include "screens/shop/summon/results/SummonCard.h"
#include "server/BackendManager.h"
#include "widgets/Counters.h"

using namespace ui::nodes;

Node HeroRewardPopup::LevelHead(Node otherBalance)
{
    return Embed(levelGauge,
        Row({.gap = 8}, std::move(otherBalance),
            Balance(E::CurrencyType::dia, playerDiaAmountText)));
}

void HeroRewardPopup::RefreshHead()
{
    levelGauge->Refresh();
    playerDiaAmountText->SetText(PlayerUtil::GetPlayerWallet().dia.ToString());
}

SummonCard& HeroRewardPopup::AddCard(
    ui::Widget& line, const Summon::Utility::Pull& pull, float width)
{
    return line.Add<UISummonRewardUnitCard>(width).Initialize(
        DataManager::Require<CharacterListInformation>(pull.id), pull.isNew);
}

void HeroRewardPopup::OnRevealed()
{
    BackendManager::Instance().Sync();
}

void HeroRewardPopup::Close()
{
    // A repeated call during closing would sync and refresh the page again.
    if (IsClosing())
        return;
    StopAllRoutines();
    BasePopup::Close();
    // A batch cut short by StopAllRoutines does not reach OnRevealed, so this sync covers it.
    BackendManager::Instance().Sync();
    RefreshPage();
}
