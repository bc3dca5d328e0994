/*
 * Opens the quest dialog with its daily and repeat tabs and keeps the bottom menu hidden while it
 * is enabled. OnEnable hides the menu; Close or OnDisable brings it back, whichever comes first.
 */
#include "screens/main/quests/UIQuestPopup.h"

#include "core/ui/Kit.h"
#include "player/notices/RedNotiManager.h"
#include "player/rules/QuestUtility.h"
#include "screens/main/menu/UIMainMenu.h"
#include "screens/main/quests/QuestDailyPage.h"
#include "screens/main/quests/QuestRepeatPage.h"
#include "widgets/RedpointNode.h"

using namespace ui::nodes;

void UIQuestPopup::Open()
{
    // Only a newly opened popup counts towards the guide's quest.
    if (UIManager::OpenNew<UIQuestPopup>())
        Quest::Utility::GuideTracking(E::QuestClearType::check_quest_daily, 1);
}

Node UIQuestPopup::Layout()
{
    using Dot = E::RedNotiType;
    return Dialog(Loc("ui_text_menu_quest"), {.width = 684, .height = 1120},
        Tabs(tabGroup,
            {{Loc("ui_text_quest_tab_daily"), Embed<QuestDailyPage>(), RedPoint({Dot::DailyQuest})},
                {Loc("ui_text_quest_tab_repeat"), Embed<QuestRepeatPage>(),
                    RedPoint({Dot::RepeatQuest})}}));
}

void UIQuestPopup::Initialize()
{
    // The enum's values must follow the order of the tabs in Layout, where Daily is 0.
    tabGroup->Initialize(static_cast<int>(QuestPage::Daily));
    RedNotiManager::Instance().CheckDailyQuest();
    RedNotiManager::Instance().CheckRepeatQuest();
}

void UIQuestPopup::GotoTab(int index)
{
    tabGroup->Activate(index);
}

void UIQuestPopup::Close()
{
    // At once, for a quest's "Go" presses the menu's buttons next.
    if (!IsClosing())
        UIMainMenu::SetShown(true);
    BasePopup::Close();
}

void UIQuestPopup::OnEnable()
{
    BasePopup::OnEnable();
    UIMainMenu::SetShown(false);
}

void UIQuestPopup::OnDisable()
{
    // Covers being disabled without Close. During a close the menu has been shown already, and
    // showing it again could undo a later change.
    if (!IsClosing())
        UIMainMenu::SetShown(true);
}
