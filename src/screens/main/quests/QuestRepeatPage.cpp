/*
 * Lists the repeat quests, a row for each record in the table. The rows handle their own claims;
 * the page only refreshes them all, on Initialize and when the day changes.
 */
#include "screens/main/quests/QuestRepeatPage.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/notices/RedNotiManager.h"
#include "screens/main/quests/QuestParts.h"
#include "screens/main/quests/UIRepeatQuestSlotItem.h"
#include "server/ServerEvents.h"

using namespace ui::nodes;

Node QuestRepeatPage::Layout()
{
    std::vector<Node> rows;
    // Each row is handed the address of the table's own record, so the loop variable has to stay a
    // reference.
    for (const auto& quest : DataManager::GetDataEnumerable<QuestRepeatInformation>())
        rows.push_back(Embed(itemList, &quest));
    return Column({.gap = 8},
        Row({.pad = {12, 0}, .gap = theme::Gap}, Image("Quest/ui_icon_quest_repeat").Size(48),
            Label(Loc("ui_text_quest_repeat_hint"), theme::Muted).Grow()),
        Scroll({.pad = QuestParts::ListPad, .gap = 8}, Node::Many(rows)).As(contents));
}

void QuestRepeatPage::Awake()
{
    Page::Awake();
    ServerEvents::Instance().dayChanged.Subscribe(this, &QuestRepeatPage::Initialize);
}

void QuestRepeatPage::Initialize()
{
    for (const Ref<UIRepeatQuestSlotItem>& row : itemList)
        row->Refresh();
    // Brings the red dot into line with what the rows now show.
    RedNotiManager::Instance().CheckRepeatQuest();
}
