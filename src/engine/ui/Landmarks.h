#pragma once

#include "engine/base/Rect.h"

#include <string>
#include <vector>

/// What must stay in sight on a screen, how notices and pointers keep clear of it, and the audit
/// that finds what hides it.
namespace ui {

class Widget;

/// What a notice or a pointer must leave in sight: a title or heading, a figure (a text with a
/// digit in it), a button's caption, or a button.
bool IsLandmark(const Widget& widget);
/// Where it stands when it is at rest at its offset: without its own swelling or shrinking, as
/// while it opens.
Rect RestingArea(const Widget& widget);
/// The part of a landmark that must stay in sight: a text's letters, a button's face.
Rect LandmarkArea(const Widget& widget);
/// What a floating widget must keep clear of where it stands now: the landmarks in sight, but the
/// button that it points at, and the other floating widgets. Only those within `within` when it
/// is given, and only those that meet `near` when it is given.
struct Obstacles {
    explicit Obstacles(
        const Widget& floating, Widget* within = nullptr, const Rect* near = nullptr);
    bool Meet(const Rect& area) const;

    std::vector<Rect> areas;
    /// Those of `areas` that are other floating widgets with words or figures: other notices.
    std::vector<Rect> notices;
};

/// The shift nearest to none, in steps along the canvas's height, that puts `area` where it meets
/// none of `obstacles` and stays on the canvas. Where no such place is, the nearest where it at
/// least meets no other notice, so that two notices never hide each other's lines; 0 when there
/// is neither.
float ClearShift(const Rect& area, const Obstacles& obstacles);

/// One line for each floating widget that lies over a landmark, for each text that runs under
/// another widget, for each notice's text that something drawn later covers, and for each notice
/// whose backing has neither a frame nor a shadow to set it off from the screen under it.
std::vector<std::string> FindHiddenLandmarks();

} // namespace ui
