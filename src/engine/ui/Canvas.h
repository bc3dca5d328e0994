#pragma once

#include "engine/base/Signal.h"
#include "engine/platform/InputEvent.h"
#include "engine/ui/Widget.h"

#include <array>

namespace ui {

class TextInput;

/// From the back to the front. The children of the first three follow world positions.
enum class Layer {
    HealthBars,
    DamageText,
    Talk,
    Hud,
    Battle,  ///< what the battle shows over its field: its curtain and its news
    Windows, ///< the sheets and full pages that the bottom menu opens
    Menu,    ///< the bottom menu and the player bar
    BelowPopups,
    Popups,
    Fade,    ///< the curtain over everything, and what a boss fight tells over it
    Notices, ///< what tells the player something in passing lies over every screen and curtain
    Loading,
};

/// The root of the interface: its layers, their layout and drawing, and the routing of input. The
/// layers belong to the scene and are made on first use. Nothing is laid out until it is drawn,
/// touched or asked about.
class Canvas {
public:
    static Canvas& Current();

    Widget& GetLayer(Layer layer);
    /// Null while this scene has no interface.
    Widget* Root() const { return root.Get(); }

    void UpdateLayout();
    void Draw(Painter& painter);
    /// The parts of the canvas, in its units, that the interface as it is laid out now covers
    /// wholly with opaque fills, so that nothing drawn under it there is seen: the insides of plain
    /// panels at rest, upright and not faded, on the layers that do not follow the world.
    std::vector<Rect> OpaqueAreas();
    void HandleInput(const InputEvent& event);
    /// Whether the player's input is being handled, so that what opens now was asked for.
    bool IsHandlingInput() const { return handlingInput > 0; }

    /// The frontmost widget that stops a touch there.
    Widget* HitTest(Vec2 point);
    /// The widget that a press there would go to.
    Widget* TouchTarget(Vec2 point);
    /// The screen that holds it: the child of a layer that it is part of.
    const Widget* ScreenOf(const Widget& widget) const;
    /// Where the pointer was last seen.
    Vec2 Pointer() const { return pointer; }

    TextInput* Focused() const;
    /// Ends the editing of the input that had the focus.
    void SetFocus(TextInput* input);

    /// Tells the passing notices, after the next layout, that `widget` has come into sight or to
    /// rest where it stays; none means that a window has gone and may have uncovered anything.
    void Arrive(Widget* widget);
    /// After a layout: what `Arrive` told, and each widget that it shows anew or whose own content
    /// has changed, but on the layers that follow the world. A notice that keeps clear listens;
    /// its handler may move things but not lay them out again.
    Signal<Widget*> onArrival;

    /// Every event, before any widget sees it.
    Signal<const InputEvent&> onInput;
    /// Escape, unless a text input took it.
    Signal<> onEscape;

private:
    static constexpr std::size_t LayerCount = static_cast<std::size_t>(Layer::Loading) + 1;

    void Press();
    void Drag();
    void Release(bool mayClick);
    void Wheel(float notches);
    float DragThreshold() const;
    void Keyboard(const InputEvent& event);
    /// Whether it is on a layer whose children follow world positions.
    bool FollowsWorld(const Widget& widget) const;

    Ref<Widget> root;
    std::array<Ref<Widget>, LayerCount> layers;
    Ref<Widget> pressed;
    Ref<Widget> focus;
    Vec2 pointer;
    Vec2 pressPoint;
    float unitsPerPixel = 1; ///< of the press
    bool dragging = false;
    int handlingInput = 0;
    std::uint32_t layoutPass = 0;
    std::vector<Ref<Widget>> arrivals;
    bool hasUncovered = false;
    bool isTellingArrivals = false;
};

} // namespace ui
