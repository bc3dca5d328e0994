#pragma once

#include "core/ui/BasePopup.h"
#include "player/rules/ArtiUtility.h"

class UIDropItem;

/// Levels every artifact as far as its copies go, and lists how each one fared.
class UIArtiLevelUpPopup : public BasePopup {
public:
    /// `onCompleteAction` runs before this returns. With nothing to level, no popup shows.
    static void Open(const std::function<void()>& onCompleteAction);

protected:
    ui::Node Layout() override;

private:
    void Show(std::vector<ArtiLevelUpItemData> results);

    std::vector<ArtiLevelUpItemData> rows;

    UI_FIELD(ui::List, infiniteScroll);
};

/// One artifact's levels before and after, and the attempts that it took.
class UIArtiLevelUpItem : public ui::View {
public:
    void UpdateData(const ArtiLevelUpItemData& data);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(UIDropItem, item);
    UI_FIELD(ui::Label, nameText, preLevelText, nextLevelText, tryText);
};
