#pragma once

#include "core/ui/BasePopup.h"

class RarityItem;
class UIHeroEquipBlock;
class UIHeroShowcase;
class UIHeroSkillPanel;
class UIHeroStatItem;
class UINeedCurrency;
class UITutorial;
struct CharacterListInformation;
struct InputEvent;

/// One hero's stats and skills, and the buttons that raise its level, level cap and stars. Arrows
/// step through the list it was opened with. It never saves: the hero window does when it closes.
class UIHeroGrowthPopup : public BasePopup {
public:
    static void Open(std::vector<std::string> heroIds, const std::string& heroId);

    UIHeroGrowthPopup(std::vector<std::string> heroIds, std::string heroId)
        : characterIndexList(std::move(heroIds)), characterIndex(std::move(heroId))
    {
    }

    void Initialize() override;
    void Close() override;

    /// Redraws everything from the records; with `gradeUp` the newest star springs up.
    void Refresh(bool gradeUp = false);
    /// For when the hero's equipment may have changed.
    void EquipRefresh();

protected:
    ui::Node Layout() override;

private:
    ui::Node Heading();
    ui::Node Stage();
    ui::Node Stats();
    ui::Node DiceSummary();
    ui::Node Actions();

    const CharacterListInformation& HeroRow() const;
    /// The hero that many places further in the list, or null.
    const std::string* Neighbour(int step) const;
    void ShowHero();
    void RefreshDice();
    void RefreshActions();

    bool OnClick_LevelUpPress();
    void OnClick_LevelBreak();
    void OnClick_Dice();
    void OnClick_UpGrade();
    Routine CoGradeUp();
    void OnClick_GoOtherCharacter(bool isPre);
    void OnDeveloperKey(const InputEvent& event);

    std::vector<std::string> characterIndexList;
    std::string characterIndex;
    /// The stars on show, which follow the record only when a star-up's show is over.
    int preGrade = 0;
    RoutineHandle gradeUpShow;

    UI_FIELD(RarityItem, rarityText);
    UI_FIELD(ui::Label, nameText, jobText, levelText, combatPowerText, optionText, levelMaxText);
    UI_FIELD(ui::Image, jobIcon, diceIcon);
    UI_FIELD(ui::Bar, levelBar);
    UI_FIELD(ui::Widget, organizationGO, optionLockGO, gradeMaxButton, levelMaxButton);
    UI_FIELD(ui::Button, preChracterArrayButton, nextChracterArrayButton);
    UI_FIELD(ui::Button, gradeUpButton, levelUpButton, levelBreakButton, diceButton);
    UI_FIELD(UINeedCurrency, gradeNeedCurrency, levelNeedCurrency, breakNeedCurrency);
    UI_FIELD(UITutorial, gradeTutorial);
    UI_FIELD(UIHeroShowcase, showcase);
    UI_FIELD(UIHeroSkillPanel, skillPanel);
    UI_FIELD(UIHeroEquipBlock, equipBlock);
    UI_ARRAY(UIHeroStatItem, statItems);
};
