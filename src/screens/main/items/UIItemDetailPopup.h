#pragma once

#include "core/types/S.h"
#include "core/ui/BasePopup.h"

class UIItemAcquistionPlacePage;
class UIItemDetailPage;

/// Says what an item is and, if that is known, where to get it.
class UIItemDetailPopup : public BasePopup {
public:
    /// A box with fixed contents opens `UIPickupBoxDetailPopup` instead.
    static void Open(const S::ItemStruct& item);

    using BasePopup::Initialize;
    void Initialize(const S::ItemStruct& item);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(UIItemAcquistionPlacePage, acquiostionPacePage);
    UI_FIELD(UIItemDetailPage, itemDetailPage);
};
