#pragma once

#include "engine/ui/View.h"

class UIArtiSummonPage;
struct ArtiSummonItemData;

/// One artifact in the artifact page's list: its bonus, and the button that levels or splits it.
class UIArtiSummonItem : public ui::View {
public:
    void UpdateData(UIArtiSummonPage& owner, const std::string& id);
    const std::string& GetIndex() const { return index; }
    /// Shows that it has just gained a level.
    void Celebrate();

protected:
    ui::Node Layout() override;

private:
    void ShowButton(const ArtiSummonItemData& data, int splitValue);

    Ref<UIArtiSummonPage> page;
    std::string index;

    UI_FIELD(ui::Image, artiRarityIcon, artiIcon);
    UI_FIELD(ui::Label, nameText, levelText, descText, probabilityText, levelUpText, amountText);
    UI_FIELD(ui::Button, levelUpButton);
    UI_FIELD(ui::Widget, lockGO, redNoti, ticketIcon, sparks);
};
