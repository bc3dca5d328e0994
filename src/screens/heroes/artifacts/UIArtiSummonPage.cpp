#include "screens/heroes/artifacts/UIArtiSummonPage.h"

#include "battle/managers/InGameManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/Fixed.h"
#include "core/system/GameState.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/ArtiUtility.h"
#include "screens/heroes/artifacts/UIArtiLevelUpPopup.h"
#include "screens/heroes/artifacts/UIArtiSummonItem.h"
#include "screens/shop/summon/SummonParts.h"
#include "screens/shop/summon/rates/UISummonProbabilityPopup.h"
#include "server/BackendManager.h"
#include "widgets/Counters.h"
#include "widgets/RarityItem.h"
#include "widgets/RedpointNode.h"
#include "widgets/UINeedCurrency.h"
#include "widgets/UINotiPopup.h"
#include "widgets/UIRewardPopup.h"

using namespace ui::nodes;
using Arti::Utility::GetSummonOffer;
using Arti::Utility::SummonOffer;
using ExtensionContainer::ToShortString;

namespace {

constexpr auto Ticket = E::CurrencyType::gacha_arti_ticket;
// The pace of a held level-up, in game time.
constexpr float FirstRepeatSeconds = 0.2f;
constexpr float RepeatSeconds = 0.1f;

} // namespace

Node UIArtiSummonPage::Layout()
{
    const Node summon = Column({.style = theme::Card, .pad = 14, .gap = 10}, Banner(),
        Bar(summonLevelExpFill, theme::PurpleBar), SummonButtons());
    const Node listHead =
        Row({.height = 56, .gap = theme::Gap}, Label(Loc("ui_text_artifacts"), theme::Heading),
            Label(artiAmountText, theme::Value.Colored(theme::color::Muted)), Spacer(),
            Button(allLevelUpButton, theme::Orange.Small(), Loc("ui_text_arti_level_up_all"),
                UI_CLICK(OnClick_AllLevelUp))
                .Size(240, 56)
                .Children({RedDot()}));
    return Column({.gap = theme::Gap}, summon, listHead, List(infiniteScroll, {.gap = 8}));
}

Node UIArtiSummonPage::Banner()
{
    const Node preview = Row({.gap = 6}, Embed(rarityItems), Image("UI/becomes").Size(32),
        Embed(rarityItems).Alpha(0.7f));
    return Stack({.height = 244}, Image("Summon/summon_arti").Fill(),
        Column({.gap = theme::Gap, .align = Align::Start}, Label(artiSummonLevelText, theme::Title),
            preview.As(rarityPreview))
            .At(Anchor::TopLeft, {20, 16}),
        Row({.gap = 8}, Balance(Ticket, artiSummonTicketAmountText),
            RatesButton(UI_CLICK(OnClick_ProbabilityDetail)))
            .At(Anchor::BottomLeft, {14, -14}));
}

Node UIArtiSummonPage::SummonButtons()
{
    const auto button = [this](auto& cost, bool isMultiple, E::RedNotiType mark) {
        return CostButton(cost, theme::Yellow, Loc("ui_text_summon_count", 1),
            UI_CLICK(OnClick_Summon, isMultiple))
            .Width(300)
            .Children({RedPoint({mark})});
    };
    return Row({.gap = 16, .justify = Justify::Center},
        button(oneNeedCurrency, false, E::RedNotiType::ArtiSummonOne).As(oneSummonButton),
        button(multipleNeedCurrency, true, E::RedNotiType::ArtiSummonMultiple)
            .As(multipleSummonButton),
        Label(Loc("ui_text_arti_summon_finished"), theme::Accent).As(finishedText));
}

void UIArtiSummonPage::OnBuilt()
{
    // The battle behind the window goes on dropping tickets.
    PlayerEvents::Instance().currencyChanged.Subscribe(this, [this] {
        if (IsActive())
            RefreshSummon();
    });
}

void UIArtiSummonPage::Initialize()
{
    canSummon = true;
    Refresh();
}

void UIArtiSummonPage::Refresh()
{
    Arti::Utility::Settle();
    RefreshSummon();
    RefreshBySlot();
    CreateArtiSlot();
}

void UIArtiSummonPage::RefreshSummon()
{
    const SummonOffer offer = GetSummonOffer();
    artiSummonTicketAmountText->SetText(
        ToShortString(PlayerUtil::GetPlayerWallet().gacha_arti_ticket));
    finishedText->SetActive(offer.isFinished);
    oneSummonButton->SetActive(!offer.isFinished);
    oneNeedCurrency->Initialize(Ticket, offer.row.need_ticket);
    oneNeedCurrency->SetAffordable(offer.pulls > 0);
    multipleSummonButton->SetActive(offer.pulls > 1);
    multipleSummonButton->SetText(Loc("ui_text_summon_count", offer.pulls));
    multipleNeedCurrency->Initialize(Ticket, ToShortString(offer.pulls * offer.row.need_ticket));
}

void UIArtiSummonPage::RefreshBySlot()
{
    const SummonOffer offer = GetSummonOffer();
    const int goal = offer.row.gacha_lvup_value;
    artiSummonLevelText->SetText(Loc("ui_text_player_arti_summon_level", offer.level));
    ShowCount(*summonLevelExpFill, offer.levelSum, goal);
    artiAmountText->SetText(Format(
        "{0}/{1}", offer.ownedCount, DataManager::GetDataEnumerable<ArtiListInformation>().size()));
    allLevelUpButton->SetActive(RedNotiManager::Instance().GetLevelUpArtiCount() > 0);

    const E::Rarity rarity = offer.row.arti_rarity;
    rarityPreview->SetActive(rarity != E::Rarity::legend);
    if (rarity != E::Rarity::legend) {
        rarityItems[0]->Initialize(rarity, "?");
        rarityItems[1]->Initialize(static_cast<E::Rarity>(static_cast<int>(rarity) + 1), "?");
    }
}

void UIArtiSummonPage::CreateArtiSlot()
{
    sortedIds = Arti::Utility::GetSortedIds();
    infiniteScroll->SetItems<UIArtiSummonItem>(sortedIds.size(), [this](auto& slot, int index) {
        slot.UpdateData(*this, sortedIds[static_cast<std::size_t>(index)]);
    });
}

void UIArtiSummonPage::Press_Down(const std::string& id)
{
    if (const auto tickets = Arti::Utility::Split(id)) {
        UIRewardPopup::Open({*tickets});
        Refresh();
    } else if (Arti::Utility::GetItemData(id).canLevelUp) {
        isPress = true;
        hold.Stop();
        hold = StartRoutine(CoHold(id));
    }
}

void UIArtiSummonPage::Press_Up()
{
    if (!std::exchange(isPress, false))
        return;
    hold.Stop();
    // A press also ends when its row is put away, by the list or with the whole scene.
    if (GameState::HasBattle())
        InGameManager::Instance().OpenCombatPowerUp();
    StartRoutine(CoRefreshNextFrame());
}

Routine UIArtiSummonPage::CoRefreshNextFrame()
{
    co_await NextFrame();
    Refresh();
}

Routine UIArtiSummonPage::CoHold(std::string id)
{
    float pause = FirstRepeatSeconds;
    while (const std::optional<bool> succeeded = Arti::Utility::TryLevelUp(id)) {
        ShowAttempt(id, *succeeded);
        co_await Fixed::WaitForSeconds(std::exchange(pause, RepeatSeconds));
    }
}

void UIArtiSummonPage::ShowAttempt(const std::string& id, bool succeeded)
{
    SoundManager::Instance().PlayOneShot("UI_button_Growth");
    UINotiPopup::Open(
        Utility::ToText(succeeded ? "ui_noti_arti_level_up_success" : "ui_noti_arti_level_up_fail"),
        UINotiPopup::PositionType::Bottom);
    RefreshBySlot();
    infiniteScroll->Refresh();
    for (UIArtiSummonItem* slot : GetObject().GetComponentsInChildren<UIArtiSummonItem>()) {
        if (succeeded && slot->IsActive() && slot->GetIndex() == id)
            slot->Celebrate();
    }
}

void UIArtiSummonPage::OnClick_Summon(bool isMultiple)
{
    PlayClickSound();
    if (!canSummon || GetSummonOffer().pulls < 1)
        return;
    const std::vector<S::ItemStruct> drawn = Arti::Utility::SummonArtifacts(isMultiple);
    if (drawn.empty()) {
        UINotiPopup::Open(Utility::ToText("ui_noti_arti_pool_empty"));
        return;
    }
    canSummon = false;
    UIManager::Instance().ActivateLoading();
    Refresh();
    BackendManager::Instance().Sync([page = Ref<UIArtiSummonPage>(*this), drawn](const auto&) {
        if (!page)
            return;
        page->canSummon = true;
        UIRewardPopup::Open(drawn);
    });
    InGameManager::Instance().OpenCombatPowerUp();
}

void UIArtiSummonPage::OnClick_AllLevelUp()
{
    SoundManager::Instance().PlayOneShot("UI_button_Growth");
    UIArtiLevelUpPopup::Open([this] { Refresh(); });
}

void UIArtiSummonPage::OnClick_ProbabilityDetail()
{
    PlayClickSound();
    UISummonProbabilityPopup::Open(E::SummonType::Arti, GetSummonOffer().level,
        DataManager::GetLastIndex<GachaArtiInformation>());
}
