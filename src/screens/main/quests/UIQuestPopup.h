#pragma once

#include "core/ui/BasePopup.h"

class UITabGroup;

/// The daily and the repeat quests, a tab each. The bottom menu is hidden while it shows.
class UIQuestPopup : public BasePopup {
public:
    enum class QuestPage { Daily, Repeat };

    static void Open();

    void Initialize() override;
    void GotoTab(int index);
    void Close() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(UITabGroup, tabGroup);
};
