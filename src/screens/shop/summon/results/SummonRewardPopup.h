#pragma once

#include "core/ui/BasePopup.h"
#include "player/rules/SummonOdds.h"

class LegendSpotlight;
class SummonButtons;
class SummonCard;
class SummonCircle;

/// Runs summons, one batch at a time, and reveals each in lines of six cards. A batch is paid and
/// granted before anything is shown. The automatic summon repeats batches of 30, without the
/// ceremony, until it is stopped or the currency that paid the last one runs short.
class SummonRewardPopup : public BasePopup {
public:
    /// Does nothing while a batch is under way.
    void StartSummon(int summonCount);
    void OnEscape() override;

protected:
    using Pulls = std::vector<Summon::Utility::Pull>;

    explicit SummonRewardPopup(E::SummonType summonType) : summonType(summonType) {}

    ui::Node Layout() final;
    bool CanSummon() const { return !isUnderWay; }

    /// The balances and the gauge at the top.
    virtual ui::Node Head() = 0;
    virtual void RefreshHead() = 0;
    /// Tests, pays and grants; gives nothing when it is refused.
    virtual Pulls Draw(int summonCount) = 0;
    virtual SummonCard& AddCard(
        ui::Widget& line, const Summon::Utility::Pull& pull, float width) = 0;
    /// Whether the next automatic batch can be paid as the last one was.
    virtual bool CanAutoSummon() const;
    /// The cards wait for this.
    virtual bool CanReveal() const { return true; }
    virtual void OnRevealed() {}
    virtual void OnAutoSummonStopped() {}

    /// Whether a stop in the pause before an automatic batch calls that batch off.
    bool stopCancelsBatch = false;
    /// Whether the cards of an automatic batch are heard turning over.
    bool autoBatchSounds = false;

private:
    ui::Node Controls();
    void Refresh();
    Routine CoSummon(int summonCount);
    Routine CoBatch(int summonCount);
    std::vector<Ref<SummonCard>> Deal(const Pulls& pulls);
    Routine CoTurnOver(Ref<SummonCard> card);
    Routine CoAutoSummonText();
    void OnClick_Summon(int index);
    void OnClick_AutoSummon();
    void OnClick_StopAutoSummon();

    E::SummonType summonType;
    E::CurrencyType lastUseCurrency = E::CurrencyType::none;
    bool isUnderWay = false;
    bool isAutoSummon = false;
    RoutineHandle autoSummonDots;

    UI_FIELD(SummonButtons, summonButtons);
    UI_FIELD(SummonCircle, circle);
    UI_FIELD(LegendSpotlight, spotlight);
    UI_FIELD(ui::Widget, contents, autoSummonGroup, autoSummonButton, touchCloseButton, closeHint);
    UI_FIELD(ui::Label, autoSummonText);
};
