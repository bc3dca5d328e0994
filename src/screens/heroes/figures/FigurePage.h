#pragma once

#include "core/types/E.h"
#include "core/ui/UITabGroup.h"

#include <span>

class FigureCase;
class UIGradeStars;

/// One figure on its shelf. A tap opens its details.
class UIFigureGroupItem : public ui::View {
public:
    explicit UIFigureGroupItem(std::string figureIndex) : figureIndex(std::move(figureIndex)) {}

    void Refresh();

protected:
    ui::Node Layout() override;

private:
    void OnClick_InfoPopupOpen();

    std::string figureIndex;

    UI_FIELD(FigureCase, figureCase);
    UI_FIELD(UIGradeStars, stars);
    UI_FIELD(ui::Label, effectText);
    UI_FIELD(ui::Widget, redNoti);
};

/// One tab of the figure window: its figures on shelves of three.
class FigurePage : public Page {
public:
    explicit FigurePage(E::FigureTabType tabType) : tabType(tabType) {}

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node Shelf(std::span<const std::string> ids);

    E::FigureTabType tabType;

    UI_ARRAY(UIFigureGroupItem, figureGroupItems);
};
