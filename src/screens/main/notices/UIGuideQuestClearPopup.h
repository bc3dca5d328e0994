#pragma once

#include "screens/main/notices/NoticeBanner.h"

/// Announces that the guide quest's reward is ready.
class UIGuideQuestClearPopup : public NoticeBanner {
public:
    static void Open(const std::string& targetText);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Label, targetFormatText);
};
