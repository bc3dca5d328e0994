/*
 * Lists the daily quests under a bar of chests and handles the claims. Layout makes a row for each
 * quest in the table and a chest for each step; Refresh rereads the state into all of them, and
 * Sort only moves the rows. Rows and chests call back into this page after a claim, because one
 * claim can change the bar, other chests and the claim-all button.
 */
#include "screens/main/quests/QuestDailyPage.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerEvents.h"
#include "player/rules/DailyQuests.h"
#include "screens/main/quests/QuestParts.h"
#include "screens/main/quests/UIDailyCompleteItem.h"
#include "screens/main/quests/UIDailyQuestSlotItem.h"
#include "server/BackendManager.h"
#include "server/ServerEvents.h"
#include "server/time/UTCTimer.h"
#include "widgets/Counters.h"

using namespace ui::nodes;

Node QuestDailyPage::Layout()
{
    std::vector<Node> rows;
    // The row keeps a reference to this record, so the loop must not work on a copy.
    for (const auto& quest : DataManager::GetDataEnumerable<QuestDailyInformation>())
        rows.push_back(Embed(itemList, &quest, this));
    return Column({.gap = theme::Gap},
        Column({.style = theme::Well, .pad = {20, 12, 20, 8}, .gap = theme::Gap},
            Row({.gap = 8}, Image("Quest/ui_icon_quest_daily").Size(40),
                Label(Loc("ui_text_quests_done"), theme::Value),
                Label(completeAmountText, theme::Gain).Grow(), ResetCountdown(timeText)),
            Chests()),
        Scroll({.pad = QuestParts::ListPad, .gap = 8}, Node::Many(rows)).As(contents),
        Button(theme::Green, Loc("ui_text_claim_all"), UI_CLICK(OnClick_GetAllReward))
            .As(allRewardButton));
}

Node QuestDailyPage::Chests()
{
    // Half a tile of padding at the left and the same margin at the bar's right put each chest
    // over its share of the bar. With four chests in a width of 642, the cells are 150 wide, the
    // chests' middles lie at 150, 300, 450 and 600, and the bar is 600 long.
    constexpr float half = QuestParts::TileSide / 2;
    std::vector<Node> chests;
    for (const int quests : DailyQuests::GetSteps()) {
        const Node chest = Column({.gap = 2, .align = Align::Center},
            Embed(completeItems, static_cast<int>(chests.size()), this),
            Label(std::to_string(quests), theme::Value));
        chests.push_back(Row({.grow = 1, .justify = Justify::End}, chest));
    }
    // The bar ends under the middle of the last chest.
    return Stack(Bar(completeFill, theme::YellowBar)
                     .Dock(Anchor::Top)
                     .Margin({0, half - theme::YellowBar.height / 2, half, 0}),
        Row({.pad = {half, 0, 0, 0}}, Node::Many(chests)));
}

void QuestDailyPage::Awake()
{
    Page::Awake();
    PlayerEvents::Instance().questReached.Subscribe(
        this, [this](E::QuestType type, const std::string&) {
            // No Sort here, so the rows do not move while the player reads the list.
            if (type == E::QuestType::Daily)
                Refresh();
        });
    // A new day needs a new countdown, new states and a new order, which is all that Initialize
    // does.
    ServerEvents::Instance().dayChanged.Subscribe(this, &QuestDailyPage::Initialize);
}

void QuestDailyPage::Initialize()
{
    // Initialize runs again on a new day, so the label's earlier timer is let go before the next
    // is set.
    UTCTimer::Instance().ReleaseTimer(timeText.Get());
    UTCTimer::Instance().SetTimer(timeText.Get(), BackendManager::Instance().GetGoodMorning());
    Refresh();
    Sort();
}

void QuestDailyPage::Refresh()
{
    // Only claimed quests count; one that is finished but unclaimed does not move the bar yet.
    const int completed = DailyQuests::CountIn(E::QuestState::Clear);
    completeAmountText->SetText(Format("{0}/{1}", completed, itemList.Count()));
    completeFill->SetValue(DailyQuests::GetCompletionFill(completed));
    for (const Ref<UIDailyCompleteItem>& chest : completeItems)
        chest->Refresh();
    for (const Ref<UIDailyQuestSlotItem>& row : itemList)
        row->Refresh();
    allRewardButton->SetActive(DailyQuests::CountIn(E::QuestState::Reward) > 0);
}

void QuestDailyPage::Sort()
{
    std::vector<Ref<UIDailyQuestSlotItem>> rows(itemList.begin(), itemList.end());
    // Equal rows keep the order of itemList, which is never rearranged itself, so ties fall back
    // to the table's order.
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->GetStanding(); });
    // Moving each row to the end in turn leaves them all in sorted order.
    for (const Ref<UIDailyQuestSlotItem>& row : rows)
        row->GetObject().SetAsLastSibling();
}

void QuestDailyPage::OnClick_GetAllReward()
{
    PlayClickSound();
    QuestParts::FinishClaim(DailyQuests::ClaimAll());
    Refresh();
    Sort();
}

void QuestDailyPage::OnClick_GetAllCompleteReward()
{
    QuestParts::FinishClaim(DailyQuests::ClaimSteps());
    Refresh();
}
