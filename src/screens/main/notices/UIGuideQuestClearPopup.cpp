/*
 * Shows a banner with the guide quest's text, which Open sets once the popup exists.
 */
#include "screens/main/notices/UIGuideQuestClearPopup.h"

#include "core/ui/Kit.h"

using namespace ui::nodes;

void UIGuideQuestClearPopup::Open(const std::string& targetText)
{
    // OpenNew can give null, and then the text is dropped.
    if (auto* popup = UIManager::OpenNew<UIGuideQuestClearPopup>())
        popup->targetFormatText->SetText(targetText);
}

Node UIGuideQuestClearPopup::Layout()
{
    return Banner(228, "Quest/ui_icon_quest_guide", Loc("ui_noti_guide_clear"),
        Label(targetFormatText, theme::Value));
}
