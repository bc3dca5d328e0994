#pragma once

#include "core/ui/UITabGroup.h"

class UIDungeonBannerItem;

/// The list of the three dungeons.
class DailyDungeonPage : public Page {
public:
    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    void Setup();

    UI_ARRAY(UIDungeonBannerItem, bannerItems);
};
