/*
 * Supplies what the shared hero popup needs for an ordinary hero summon: the pull, the ticket
 * balance in the head and the summon page to refresh behind it. Open creates the popup and passes
 * the count to StartSummon, so the first batch starts as soon as the popup exists.
 */
#include "screens/shop/summon/results/UICharacterSummonRewardPopup.h"

#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/SummonPulls.h"
#include "screens/shop/summon/SummonParts.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "screens/shop/summon/pages/UISummonHeroPage.h"
#include "widgets/Counters.h"

void UICharacterSummonRewardPopup::Open(int initialSummonCount)
{
    // A null popup means that one is open already; no second batch is then asked for.
    if (auto* popup = UIManager::OpenNew<UICharacterSummonRewardPopup>())
        popup->StartSummon(initialSummonCount);
}

ui::Node UICharacterSummonRewardPopup::Head()
{
    return LevelHead(
        ui::nodes::Balance(E::CurrencyType::gacha_char_ticket, playerTicketAmountText));
}

void UICharacterSummonRewardPopup::RefreshHead()
{
    HeroRewardPopup::RefreshHead();
    playerTicketAmountText->SetText(
        ExtensionContainer::ToShortString(PlayerUtil::GetPlayerWallet().gacha_char_ticket));
}

SummonRewardPopup::Pulls UICharacterSummonRewardPopup::Draw(int summonCount)
{
    return Summon::Utility::SummonHeroes(summonCount);
}

void UICharacterSummonRewardPopup::RefreshPage()
{
    // The page is looked up afresh each time and skipped when there is none.
    if (auto* page = UISummonPopup::GetPage<UISummonHeroPage>(UISummonPopup::EPage::Hero))
        page->Refresh();
}
