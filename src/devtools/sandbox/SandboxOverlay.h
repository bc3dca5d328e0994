#pragma once

#include "core/ui/BaseUI.h"

class BaseCharacter;
class TestStage;

/// The sandbox's read-outs: the health of the fortress and the boss, the boss timer, and one hero's
/// stats with their breakdown, which Tab steps through.
class SandboxOverlay final : public BaseUI {
public:
    explicit SandboxOverlay(const TestStage& stage) : stage(stage) {}

    void Start() override;
    void Update() override;

protected:
    ui::Node Layout() override;

private:
    void ShowNextHero();
    void ShowHero(const BaseCharacter& hero);

    const TestStage& stage;
    /// A place in the party.
    std::optional<std::size_t> shownHero;

    UI_FIELD(ui::Label, fortressText, bossText, timerText, heroText, statsText);
    UI_FIELD(ui::Widget, heroPanel);
    UI_ARRAY(ui::Label, shares);
};
