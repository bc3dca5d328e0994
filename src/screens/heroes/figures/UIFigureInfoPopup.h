#pragma once

#include "core/ui/BasePopup.h"
#include "player/rules/FigureGrowth.h"

class FigureCase;
class UINeedCurrency;

/// One figure, and the place where coins are spent on it: to acquire it, to try for its next star,
/// or to draw its effect anew. Every purchase is saved at once, before its show has played.
class UIFigureInfoPopup : public BasePopup {
public:
    explicit UIFigureInfoPopup(std::string figureIndex) : figureIndex(std::move(figureIndex)) {}

    static void Open(const std::string& index);

    void Initialize() override;
    void Close() override;

protected:
    ui::Node Layout() override;
    /// Takes the body away, so that it appears at once over the cabinet.
    void OnBuilt() override { body = {}; }

private:
    ui::Node Showcase();
    ui::Node Details();
    ui::Node Buttons();

    void Refresh();
    void RefreshFigure();
    void RefreshOffer();
    void RefreshTime();
    void OnSecond();

    /// Saves a step that was paid for, and says so; tells the player when coins were short.
    bool Conclude(Figure::Utility::Outcome outcome);
    Routine CoAcquire();
    Routine CoEnhance();
    void Celebrate();

    void OnClick_Acquire();
    void OnClick_StarUp();
    void OnClick_Enhance();
    void OnClick_OpenHoldingEffectPopup();

    std::string figureIndex;
    /// While an acquisition or an enhancement plays; until it ends the old state stays on show.
    bool playingPerformance = false;

    UI_FIELD(FigureCase, figureCase);
    UI_FIELD(ui::Widget, timeGO, acquired, acquireableText, notAcquireText, rays, sparks);
    UI_FIELD(ui::Widget, enhanceEffect);
    UI_FIELD(ui::Label, remainTimeText, coinText, conditionText, acquireDescText, starUpDescText);
    UI_FIELD(ui::Label, holdingEffectDescText, holdingEffectDescValueText, holdingEffectValueText,
        starUpSuccessProbText);
    UI_FIELD(ui::Bar, conditionBar);
    UI_FIELD(ui::Button, acquireButton, starUpButton, enhanceButton);
    UI_FIELD(UINeedCurrency, acquireNeedCoinText, starUpNeedCoinText, enhanceNeedCoinText);
    UI_ARRAY(ui::Widget, starSlots, stars);
};
