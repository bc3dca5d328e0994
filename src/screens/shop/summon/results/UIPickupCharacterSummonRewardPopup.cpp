/*
 * Runs summons on one banner, keeping the hero and banner ids it was opened with so that each
 * batch, automatic ones included, draws from the same banner. The level head, without a ticket
 * balance, comes from the shared hero popup.
 */
#include "screens/shop/summon/results/UIPickupCharacterSummonRewardPopup.h"

#include "player/rules/SummonPulls.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "screens/shop/summon/pages/UISummonPickUpPage.h"
#include "server/BackendManager.h"

void UIPickupCharacterSummonRewardPopup::Open(int initialSummonCount,
    const std::string& pickupCharacterIndex, const std::string& pickupGachaIndex)
{
    if (auto* popup = UIManager::OpenNew<UIPickupCharacterSummonRewardPopup>(
            pickupCharacterIndex, pickupGachaIndex))
        popup->StartSummon(initialSummonCount);
}

SummonRewardPopup::Pulls UIPickupCharacterSummonRewardPopup::Draw(int summonCount)
{
    return Summon::Utility::SummonPickup(summonCount, pickupCharacterIndex, pickupGachaIndex);
}

void UIPickupCharacterSummonRewardPopup::OnAutoSummonStopped()
{
    // No callback is passed: the cards do not wait for this save.
    BackendManager::Instance().Sync();
}

void UIPickupCharacterSummonRewardPopup::RefreshPage()
{
    if (auto* page = UISummonPopup::GetPage<UISummonPickUpPage>(UISummonPopup::EPage::PickUp))
        page->RefreshAll();
}
