#pragma once

#include "core/system/GenericSingleton.h"
#include "core/types/E.h"
#include "engine/base/DateTime.h"
#include "engine/base/Signal.h"

namespace ui {
class Label;
}

/// The server's time as the game believes it. It is set from the backend now and then and moves by
/// exactly one second a tick in between, whatever the device's clock does. Each tick also runs the
/// countdown labels and the timers that count seconds of play.
class UTCTimer final : public GenericSingleton<UTCTimer, Lifetime::Run> {
public:
    /// How long the mailbox and the ranking wait between two refreshes by hand.
    static constexpr int RefreshCoolDownSeconds = 60;

    DateTime CurUtcTime() const { return curUtcTime; }
    bool IsInitUtcTime() const { return isInitUtcTime; }
    void RefreshUtcTime(DateTime time);

    /// Has the label count down until it is released or destroyed. One that counts already keeps
    /// its first end time.
    void SetTimer(ui::Label* text, DateTime endUtcTime, bool isDot = true);
    void SetTimer(ui::Label* text, E::ContentsResetTerm term, bool isDot = true);
    void ReleaseTimer(const ui::Label* text);
    /// Writes the time left once; a time that is up reads as zero.
    void SetDirect(ui::Label& text, DateTime endUtcTime, bool isDot = true) const;

    /// When the period that holds `now` ends.
    static DateTime EndOfTerm(E::ContentsResetTerm term, DateTime now);
    /// "2d 5h" from a day up, else "05:09:30", or "05 09 30" without `dot`.
    static std::string GetTimeText(std::int64_t remainSec, bool dot = true);
    static std::int64_t GetUnixTimestamp(DateTime dateTime);

    /// Once a second, in every scene.
    Signal<> onSecondsAction;
    /// Seconds until `UIPostPopup` and `UIRankingPopup` may refresh. They run down in battle.
    int postRemainResetTime = RefreshCoolDownSeconds;
    int rankingResetTime = RefreshCoolDownSeconds;

    void Start() override;

private:
    struct Countdown {
        Ref<ui::Label> text;
        DateTime end;
    };

    Routine CoClock();
    void WriteCountdowns();
    void CountPlaySecond();

    DateTime curUtcTime;
    bool isInitUtcTime = false;
    std::vector<Countdown> textDic;
};
