#pragma once

#include "engine/base/DateTime.h"
#include "engine/ui/View.h"

#include <map>

class UIInventoryItem;

/// How long the battle has been counted, how many enemies fell and what they dropped. The loot was
/// granted as it fell; this only shows it.
class LootTally : public ui::View {
public:
    /// A tile stays until `Reset`, even if its item has left the battle's count.
    void Refresh(TimeSpan elapsed, int kills);
    /// Begins the battle's count of loot anew, and sets the server's clock.
    void Reset();

protected:
    ui::Node Layout() override;

private:
    std::map<std::string, Ref<UIInventoryItem>> itemDict;

    UI_FIELD(ui::Label, idleTimeText, enemyKillAmountText);
    UI_FIELD(ui::Widget, contents, emptyNotice);
};
