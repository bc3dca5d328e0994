#pragma once

#include "core/types/E.h"
#include "engine/ui/View.h"

/// One dungeon in the list, with the keys held for it. A tap opens its entry.
class UIDungeonBannerItem : public ui::View {
public:
    explicit UIDungeonBannerItem(E::DungeonType dungeonType) : dungeonType(dungeonType) {}

    void Initialize();

protected:
    ui::Node Layout() override;

private:
    void OnClick_OpenDungeonEnter();

    E::DungeonType dungeonType;

    UI_FIELD(ui::Label, nameText, levelText, amountText);
};
