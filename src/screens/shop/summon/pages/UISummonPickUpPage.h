#pragma once

#include "screens/shop/summon/pages/SummonLevelPage.h"

class SummonButtons;
class UIPickupTab;

/// The dated banners: hero summons for diamonds in which one legend is far more likely, and is
/// given outright after enough pulls.
class UISummonPickUpPage : public SummonLevelPage {
public:
    /// Lists the banners of today, and selects the one in the place chosen last.
    void Initialize() override;
    void Refresh() override;
    void RefreshAll();

protected:
    ui::Node Layout() override;
    void OnBuilt() override;

private:
    ui::Node Banner();
    ui::Node CeilingPanel();
    void SelectTab(int index);
    void CurrencyRefresh();
    void RefreshSubTitle();
    void RefreshPickupSummonReward();

    void OnClick_ChangeCharacter(int index);
    void OnClick_Summon(int index);
    void OnClick_PercentPopupOpen();
    void OnClick_RewardGet() override;

    std::string currentPickupCharacterIndex;
    std::string currentPickupGachaListIndex;
    int currenctTabIndex = 0;

    UI_FIELD(ui::Label, playerDiaAmountText, subTitleText);
    UI_FIELD(ui::Image, banner);
    UI_FIELD(ui::FigureView, characterSkeleton);
    UI_FIELD(ui::Widget, tabGroup, summonRewardPointItems, notOpen);
    UI_FIELD(ui::Bar, summonRewardFill);
    UI_FIELD(SummonButtons, buttonGroup);
    UI_ARRAY(UIPickupTab, tabButtons);
};
