#pragma once

#include "core/ui/UITabGroup.h"

class RarityItem;
class UINeedCurrency;

/// The hero window's artifact tab: the summon and its level, over a list of every artifact. The
/// page, not a row, owns a held level-up, because rows are reused while the finger is down.
class UIArtiSummonPage : public Page {
public:
    void Initialize() override;
    /// Raises the summon level when due, and sorts the list anew.
    void Refresh();

    /// The press of an artifact's button: it splits the artifact, or levels it until `Press_Up`.
    void Press_Down(const std::string& id);
    void Press_Up();

protected:
    ui::Node Layout() override;
    void OnBuilt() override;

private:
    ui::Node Banner();
    ui::Node SummonButtons();

    void RefreshSummon();
    void RefreshBySlot();
    void CreateArtiSlot();
    Routine CoHold(std::string id);
    Routine CoRefreshNextFrame();
    void ShowAttempt(const std::string& id, bool succeeded);

    void OnClick_Summon(bool isMultiple);
    void OnClick_AllLevelUp();
    void OnClick_ProbabilityDetail();

    std::vector<std::string> sortedIds;
    RoutineHandle hold;
    bool isPress = false;
    /// False from a summon until its save reports back.
    bool canSummon = true;

    UI_FIELD(ui::Label, artiAmountText, artiSummonTicketAmountText, artiSummonLevelText);
    UI_FIELD(ui::Button, oneSummonButton, multipleSummonButton, allLevelUpButton);
    UI_FIELD(UINeedCurrency, oneNeedCurrency, multipleNeedCurrency);
    UI_FIELD(ui::Bar, summonLevelExpFill);
    UI_FIELD(ui::Widget, rarityPreview, finishedText);
    UI_FIELD(ui::List, infiniteScroll);
    UI_ARRAY(RarityItem, rarityItems);
};
