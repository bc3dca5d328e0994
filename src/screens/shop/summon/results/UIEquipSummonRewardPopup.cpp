/*
 * Runs equipment summons, normal or rare, and holds their cards back until the server has taken
 * the save. Draw grants the pulls, clears isSaved and asks for a sync; CanReveal then stays false
 * until the reply sets the flag. The choice made in the constructor decides the summon type, the
 * pull and the mileage shown. Closing is what brings the summon page and the red dots up to date.
 */
#include "screens/shop/summon/results/UIEquipSummonRewardPopup.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/SummonPulls.h"
#include "player/rules/SummonRewards.h"
#include "screens/shop/summon/SummonParts.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "screens/shop/summon/pages/UISummonEquipmentPage.h"
#include "screens/shop/summon/results/SummonCard.h"
#include "server/BackendManager.h"
#include "widgets/Counters.h"

using namespace ui::nodes;

void UIEquipSummonRewardPopup::Open(int initialSummonCount, bool isNormal)
{
    if (auto* popup = UIManager::OpenNew<UIEquipSummonRewardPopup>(isNormal))
        popup->StartSummon(initialSummonCount);
}

UIEquipSummonRewardPopup::UIEquipSummonRewardPopup(bool isNormal)
    : SummonRewardPopup(Summon::Utility::GetEquipSummonType(isNormal)), isNormal(isNormal)
{
    stopCancelsBatch = true;
    autoBatchSounds = true;
}

Node UIEquipSummonRewardPopup::Head()
{
    return Column({.gap = 8},
        Row({.gap = 8}, Label(Loc("ui_text_summon_mileage"), theme::Heading).Grow(),
            Balance(E::CurrencyType::gacha_equip_normal_ticket, playerNormalTicketAmountText),
            Balance(E::CurrencyType::gacha_equip_rare_ticket, playerRareTicketAmountText)),
        Bar(mileageLevelFill, theme::GreenBar));
}

void UIEquipSummonRewardPopup::RefreshHead()
{
    const PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    playerNormalTicketAmountText->SetText(std::to_string(wallet.gacha_equip_normal_ticket));
    playerRareTicketAmountText->SetText(std::to_string(wallet.gacha_equip_rare_ticket));
    const int mileage = Summon::Utility::GetMileage(isNormal);
    // Mileage and goal are both read for this popup's own kind, since normal and rare summons are
    // looked up separately.
    const int goal = Summon::Utility::GetEquipSummon(isNormal).mileage_max;
    ShowCount(*mileageLevelFill, mileage, goal);
    mileageLevelFill->SetText(Format("{0} / {1}", mileage, goal));
}

SummonRewardPopup::Pulls UIEquipSummonRewardPopup::Draw(int summonCount)
{
    Pulls pulls = Summon::Utility::SummonEquipment(summonCount, isNormal);
    // An empty result means the batch was refused, so there is nothing to save and isSaved is left
    // alone.
    if (pulls.empty())
        return pulls;
    // A save that fails for good raises the alert that leads to the title, over this popup.
    isSaved = false;
    // The flag is cleared before this call, so that even an immediate reply is not overwritten.
    // The reply may also come after the popup has gone, hence the test of self.
    BackendManager::Instance().Sync(
        [self = Ref<UIEquipSummonRewardPopup>(this)](const BackendResult& result) {
            if (self)
                self->isSaved = result.IsSuccess();
        });
    return pulls;
}

SummonCard& UIEquipSummonRewardPopup::AddCard(
    ui::Widget& line, const Summon::Utility::Pull& pull, float width)
{
    return line.Add<UISummonRewardEquip>(width).Initialize(
        DataManager::Require<EquipListInformation>(pull.id), pull.isNew);
}

void UIEquipSummonRewardPopup::Close()
{
    // Leaving in the middle of a batch would skip its cards, and a second call during closing
    // would repeat the refreshes below.
    if (IsClosing() || !CanSummon())
        return;
    BasePopup::Close();
    if (auto* page =
            UISummonPopup::GetPage<UISummonEquipmentPage>(UISummonPopup::EPage::Equipement))
        page->Refresh();
    RedNotiManager::Instance().CheckEquipWearOrLevelUp();
}
