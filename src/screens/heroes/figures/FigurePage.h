#pragma once

#include "core/types/E.h"
#include "core/ui/UITabGroup.h"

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

/// A shelf of up to three figures.
class UIFigureGroup : public ui::View {
public:
    explicit UIFigureGroup(std::vector<std::string> ids) : ids(std::move(ids)) {}

    void Refresh();

protected:
    ui::Node Layout() override;

private:
    std::vector<std::string> ids;

    UI_ARRAY(UIFigureGroupItem, figureGroupItems);
};

/// One tab of the figure window: its figures on shelves of three.
class FigurePage : public Page {
public:
    explicit FigurePage(E::FigureTabType tabType) : tabType(tabType) {}

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    E::FigureTabType tabType;

    UI_ARRAY(UIFigureGroup, figureGroup);
};
