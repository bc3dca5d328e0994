#pragma once

#include "core/types/S.h"
#include "core/ui/UITabGroup.h"

class ItemSummary;

/// An item that has no known source. A box also leads to its odds.
class UIItemDetailPage : public Page {
public:
    using Page::Initialize;
    void Initialize(const S::ItemStruct& item);

protected:
    ui::Node Layout() override;

private:
    void OnClick_Detail();

    std::string itemKey;

    UI_FIELD(ItemSummary, summary);
    UI_FIELD(ui::Button, detailButton);
};
