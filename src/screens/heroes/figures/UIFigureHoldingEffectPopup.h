#pragma once

#include "core/ui/BasePopup.h"

/// A figure's table: what each of its stars asks for and gives, under its range of enhancement.
class UIFigureHoldingEffectPopup : public BasePopup {
public:
    explicit UIFigureHoldingEffectPopup(std::string figureIndex)
        : figureIndex(std::move(figureIndex))
    {
    }

    static void Open(const std::string& index);

protected:
    ui::Node Layout() override;

private:
    ui::Node HoldingEffectItem(int starCount) const;

    std::string figureIndex;
};
