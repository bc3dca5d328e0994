#pragma once

#include "core/ui/BaseUI.h"
#include "engine/base/BigInt.h"

class BaseCharacter;
class UIDealChartSlot;

/// The damage meter: a panel at the left edge that ranks the heroes by the damage they have dealt,
/// once every game second of play. It cannot be seen until the guide quests open it.
class UIDealChart final : public BaseUI {
public:
    void SignUpSlot(BaseCharacter& character);
    void SignDownSlot(BaseCharacter& character);
    void RefreshAttackZone();

    /// Slides the panel in or out.
    void OnClick_Show();
    void OnClick_Reset();
    void CloseShowSidePopup();
    /// Changes nothing while the meter is locked.
    void SetOnOffButtonActive(bool isActive);
    bool IsShown() const { return isShow; }

    static BigInt GetBestestDeal();

    void Awake() override;
    void Start() override;

protected:
    ui::Node Layout() override;

private:
    Routine CoRefresh();
    void Refresh();
    void Slide(bool show);

    UI_FIELD(ui::Widget, slotParent);
    UI_FIELD(ui::Button, resetButton, onoffButton);
    /// From the least damage to the most, as of the last refresh.
    std::vector<Ref<UIDealChartSlot>> slotList;
    Tween slide;
    bool isShow = false;
};
