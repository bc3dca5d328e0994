#pragma once

#include "engine/base/Signal.h"

/// Everything that the server layer tells or asks the layers above it. Each entry names who answers
/// it; the application connects those that no component subscribes to itself.
struct ServerEvents {
    static ServerEvents& Instance();

    /// A whole save interval passed in battle without a touch: `UIDarkModePopup::Open`.
    Signal<> powerSavingDue;
    /// Raised by the openers that the daily reset queues: `UIDailyAttendancePopup::Open`, and once
    /// that has closed `UINewAttendance7Popup::Open`.
    Signal<> dailyAttendanceDue;
    Signal<> newAttendanceDue;
    /// The daily reset ran. An open pick-up summon page subscribes, to follow the new date.
    Signal<> dayChanged;
    /// An advertisement buff's time is up: `ApplyAdsBuffs`.
    Signal<> adsBuffExpired;
    /// The last moment to change the records so that the change is part of this save.
    Signal<> aboutToSave;
};
