#pragma once

class BasePopup;

/// The screens that the main screen's buttons and `Utility::Goto` lead to.
enum class Destination {
    Growth,
    Hero,
    Dungeon,
    Inventory,
    Summon,
    Shop,
    Profile,
    Mail,
    AdsBuff,
    NewAttendance,
    Figure,
    EventPackage,
    Quest,
    Ranking,
    DailyAttendance,
    IdleReport,
    PowerSaving,
    Options,
    Help,
};

/// How a screen is reached, so that the menus need not know its class.
struct Route {
    static Route To(Destination destination);

    void Open() const { open(); }
    /// Null unless the screen is open and not closing.
    BasePopup* Find() const { return find(); }
    /// Does nothing unless the screen is open.
    void GotoTab(int tab) const;
    /// Whether the screen is open with changes that it asks about before it closes.
    bool HasUnsavedChanges() const;

    void (*open)() = nullptr;
    BasePopup* (*find)() = nullptr;
    void (*gotoTab)(BasePopup&, int) = nullptr;
    bool (*hasUnsavedChanges)(BasePopup&) = nullptr;
};
