/*
 * Lets the player pick a running banner and summon on it. Initialize rebuilds the tabs and selects
 * one; SelectTab stores the banner and its hero, and later drawing and pulling go by those two.
 * RefreshAll redraws the banner, its points and the rest; Refresh leaves the banner and points
 * alone, and CurrencyRefresh touches only the diamonds and prices. A pull that passes the diamond
 * check goes to the result popup.
 */
#include "screens/shop/summon/pages/UISummonPickUpPage.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/Items.h"
#include "player/rules/SummonPulls.h"
#include "player/rules/SummonRewards.h"
#include "player/rules/SummonUtility.h"
#include "screens/shop/summon/SummonParts.h"
#include "screens/shop/summon/pages/UIPickupSummonRewardPointItem.h"
#include "screens/shop/summon/pages/UIPickupTab.h"
#include "screens/shop/summon/results/UIPickupCharacterSummonRewardPopup.h"
#include "server/BackendManager.h"
#include "server/ServerEvents.h"
#include "widgets/Counters.h"

using namespace ui::nodes;

Node UISummonPickUpPage::Layout()
{
    const Node closed = Row(
        {.style = theme::Card, .height = 84, .gap = theme::Gap, .justify = Justify::Center},
        Image("UI/lock").Size(40),
        Label(Loc("ui_text_pickup_not_open", Summon::Utility::PickupOpenLevel), theme::Heading));
    return Column({.gap = theme::Gap, .justify = Justify::Between},
        ScrollRow({.height = 108, .pad = {2, 6}, .gap = theme::Gap}).Grow(0).As(tabGroup), Banner(),
        CeilingPanel(), LevelPanel(),
        Embed(buttonGroup, [this](int i) { return UI_CLICK(OnClick_Summon, i); }),
        closed.As(notOpen));
}

Node UISummonPickUpPage::Banner()
{
    return Stack({.height = 400}, Image(banner).Fill(),
        Column({.width = 270, .gap = 6, .align = Align::Start},
            Badge(Loc("ui_text_summon_pickup_mark")),
            Label(Loc("ui_text_hero_summon"), theme::Display.Sized(44)),
            Label(subTitleText, theme::Heading.Wrapped()).MaxWidth(210))
            .At(Anchor::TopLeft, {20, 18}),
        Column({.gap = 8, .align = Align::Start}, RatesButton(UI_CLICK(OnClick_PercentPopupOpen)),
            Balance(E::CurrencyType::dia, playerDiaAmountText))
            .At(Anchor::BottomLeft, {14, -14}));
}

Node UISummonPickUpPage::CeilingPanel()
{
    return Row({.style = theme::Card, .pad = {14, 18, 20, 14}, .gap = 16},
        Actor(characterSkeleton, 0.8f).Size(110, 116),
        Column({.grow = 1, .gap = 8}, Grid(1, {}).As(summonRewardPointItems),
            Bar(summonRewardFill, theme::YellowBar)));
}

void UISummonPickUpPage::OnBuilt()
{
    // Subscribed in OnBuilt and not in Initialize, which is itself the day handler and would
    // subscribe again with each new day.
    ServerEvents::Instance().dayChanged.Subscribe(this, &UISummonPickUpPage::Initialize);
    PlayerEvents::Instance().currencyChanged.Subscribe(this, &UISummonPickUpPage::CurrencyRefresh);
}

void UISummonPickUpPage::Initialize()
{
    // Initialize runs again when the day changes, so the old tabs have to go before the current
    // banners are added.
    tabGroup->Clear();
    int count = 0;
    for (const PickupGachaListInformation* row : Summon::Utility::GetCurrentPickups()) {
        // A new constant for each pass, so that each handler keeps its own number while count runs
        // on to the total.
        const int index = count++;
        tabGroup->Add(Embed(tabButtons, row->index, UI_CLICK(OnClick_ChangeCharacter, index)));
    }
    // Keeps the chosen position over a rebuild, pulled back when the list got shorter: position 2
    // with two banners left becomes 1.
    SelectTab(std::min(currenctTabIndex, count - 1));
}

void UISummonPickUpPage::SelectTab(int index)
{
    currenctTabIndex = index;
    // Banner before hero: the hero is looked up from the banner stored on this line.
    currentPickupGachaListIndex = tabButtons[index]->GetBanner();
    currentPickupCharacterIndex = Utility::GetHeroId(
        DataManager::Require<PickupGachaListInformation>(currentPickupGachaListIndex)
            .pickup_char_id);
    // Has to precede SetSelect, which reads the seen flag to decide on the red dot.
    Summon::Utility::MarkBannerSeen(currentPickupGachaListIndex);
    for (const Ref<UIPickupTab>& tab : tabButtons)
        tab->SetSelect(tab->GetBanner() == currentPickupGachaListIndex);
    RefreshAll();
}

void UISummonPickUpPage::RefreshAll()
{
    RefreshSubTitle();
    RefreshPickupSummonReward();
    Refresh();
}

void UISummonPickUpPage::RefreshSubTitle()
{
    const auto& hero = DataManager::Require<CharacterListInformation>(currentPickupCharacterIndex);
    subTitleText->SetText(Loc("ui_text_pickup_sub_title", Loc(hero.name_loc_id).Get()));
    characterSkeleton->SetFigure(hero.prefab_name);
    banner->SetSprite("Pickup/ui_pickup_banner_" + hero.index);
}

void UISummonPickUpPage::RefreshPickupSummonReward()
{
    const auto& row = DataManager::Require<PickupGachaListInformation>(currentPickupGachaListIndex);
    const std::vector<int>& points = row.ceiling_reward_numbers;
    const int pulls = Summon::Utility::GetBannerPulls(row.index);
    // The fill is worked out from the list of points, while the text gives the plain count against
    // ceiling_reward_max.
    summonRewardFill->SetValue(Summon::Utility::GetCeilingFill(points, pulls));
    summonRewardFill->SetText(
        Loc("ui_text_pickup_summon_reware_fill", pulls, row.ceiling_reward_max));

    // Banners can differ in their points, so the row is built anew. Each item reads its own state
    // once built.
    summonRewardPointItems->Clear();
    // One column for each point, so four points give four; the lower bound of 1 keeps an empty
    // list from asking for a grid of no columns.
    summonRewardPointItems->EditBox().columns = std::max(1, static_cast<int>(points.size()));
    for (std::size_t position = 0; position < points.size(); ++position)
        summonRewardPointItems->Add<UIPickupSummonRewardPointItem>(row.index, position);
}

void UISummonPickUpPage::Refresh()
{
    RefreshLevel();
    CurrencyRefresh();
    // The pull buttons and the locked card take turns at the foot of the page: one is active when
    // the other is not.
    buttonGroup->SetActive(Summon::Utility::IsPickupOpen());
    notOpen->SetActive(!Summon::Utility::IsPickupOpen());
}

void UISummonPickUpPage::CurrencyRefresh()
{
    playerDiaAmountText->SetText(PlayerUtil::GetPlayerWallet().dia.ToString());
    buttonGroup->ShowPrices(E::SummonType::Pickup);
}

void UISummonPickUpPage::OnClick_ChangeCharacter(int index)
{
    PlayClickSound();
    SelectTab(index);
}

void UISummonPickUpPage::OnClick_Summon(int index)
{
    PlayClickSound();
    const int count = Summon::Utility::GetSummonAmount(index);
    if (Summon::Utility::CheckUseDia(count))
        UIPickupCharacterSummonRewardPopup::Open(
            count, currentPickupCharacterIndex, currentPickupGachaListIndex);
}

void UISummonPickUpPage::OnClick_PercentPopupOpen()
{
    OpenRates(E::SummonType::Pickup, currentPickupCharacterIndex);
}

void UISummonPickUpPage::OnClick_RewardGet()
{
    // ClaimLevelReward has already shown the reward and refreshed the page; the sound and the sync
    // are left for a claim that went through.
    if (!ClaimLevelReward())
        return;
    PlayClickSound();
    BackendManager::Instance().Sync();
}
