#pragma once

#include "screens/heroes/growth/UIHeroSkillInformationItem.h"

class UITutorial;

/// A hero's skills as a row of buttons; each opens and closes its card above the row.
class UIHeroSkillPanel : public ui::View {
public:
    /// The card stays open while the hero stays the same.
    void Refresh(const std::string& heroId);

protected:
    ui::Node Layout() override;

private:
    ui::Node SkillButton(int index);
    void RefreshCard();
    void OnClick_Skill(int index);

    std::string characterIndex;
    bool isSkillInformationOpen = false;
    int lastClickSkillIndex = 0;

    UI_FIELD(UIHeroSkillInformationItem, skillInformation);
    UI_FIELD(UITutorial, skillTutorial);
    UI_ARRAY(ui::Button, skillButtons);
    UI_ARRAY(ui::Image, skillIcons);
    UI_ARRAY(ui::Widget, skillLockGOs, skillInformationBottomGO);
};
