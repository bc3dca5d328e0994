#pragma once

#include "core/ui/BasePopup.h"
#include "engine/ui/Text.h"

/// A piece of good news that springs up, takes no touches and leaves after two seconds.
class NoticeBanner : public BasePopup {
public:
    void OnEnable() override;
    /// A banner still waiting to be seen stays for its turn: closing every popup, as a button of
    /// the defeat popup does, would otherwise lose the news unseen.
    void Close() override;

protected:
    /// Whether it still waits for the battle to be in view.
    bool IsWaiting() const { return waiting; }

    static constexpr float ShowSeconds = 2;

    /// A picture beside a heading and a line, `top` units down the canvas. The
    /// kinds that can show together stand at different heights.
    ui::Node Banner(float top, std::string_view icon, ui::Text heading, ui::Node line);

    /// The time on show, whatever the game speed.
    virtual Routine CoShow();

private:
    /// Good news waits while the battle tells of a boss or a defeat: the boss's cut-in, the defeat
    /// popup, or the curtain that follows it.
    static bool IsHeldBack();
    Routine CoClose();

    bool waiting = false;
};
