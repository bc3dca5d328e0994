#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Box.h"

#include <string>
#include <vector>

namespace ui {

class Node;

/// An endless idle movement. It is worked out when drawing, so it costs nothing otherwise.
enum class Motion { None, Spin, Turn, Bob, Pulse, Blink, Wiggle };

/// A rectangle of the interface, and by itself a container. The widgets on an object's children
/// are its children. Layout decides its frame; the object's local position, scale and rotation
/// only displace its picture, so every tween works on a widget without disturbing its neighbours.
class Widget : public Component {
public:
    void SetActive(bool value) { GetObject().SetActive(value); }
    bool IsActiveSelf() const { return GetObject().IsActiveSelf(); }
    bool IsActive() const { return GetObject().IsActive(); }

    const Box& GetBox() const { return box; }
    /// For changing its size, padding and so on.
    Box& EditBox();
    void SetStyle(const Style& style) { EditBox().style = style; }
    /// The colour of a label's text, or the tint of a picture or figure.
    virtual void SetColor(Color /*color*/) {}

    /// Builds `node` as the last child.
    Widget& Add(const Node& node);
    /// Makes a view, or any other widget, as the last child.
    template <std::derived_from<Widget> T, class... Args>
    T& Add(Args&&... args)
    {
        T& child = GetObject().CreateChild({}, false).AddComponent<T>(std::forward<Args>(args)...);
        static_cast<Widget&>(child).Build();
        child.SetActive(true);
        return child;
    }
    /// Destroys the children.
    void Clear() { GetObject().DestroyChildren(); }
    Widget* Parent() const;
    /// Shown or not, in order.
    std::vector<Widget*> Children() const;
    /// What `name[index]` means for this widget: its child, or a list's data row.
    virtual Widget* Item(int index);

    /// Its laid-out size.
    Vec2 Size();
    /// The upright box round it on the canvas as it is shown now, from the top left.
    Rect CanvasRect();
    /// Scrolls every scroll view round it until it can be seen.
    void Reveal();

    void SetOffset(Vec2 offset) { GetObject().SetLocalPosition(offset); }
    void SetScale(float scale) { GetObject().SetLocalScale(scale); }
    /// These run in unscaled time, from the present value.
    Tween FadeTo(float to, float seconds);
    Tween ScaleTo(float to, float seconds);
    Tween OffsetTo(Vec2 to, float seconds);
    /// Springs up from nothing after `delay`: for rewards, stars and badges.
    Tween PopIn(float delay = 0);
    /// Swells and settles, to show that it has changed.
    Tween Punch(float strength = 0.25f);

    float alpha = 1; ///< multiplies into its children
    Vec2 pivot{0.5f, 0.5f};
    Motion motion = Motion::None;
    bool clips = false;
    bool raised = false;      ///< drawn over the rest of its screen, and never clipped
    bool blocks = false;      ///< stops touches even without a fill
    bool touchable = true;    ///< false lets touches through it and its children
    bool interactable = true; ///< false lets it and its children stop touches but ignore them
    /// A passing notice or a pointer: it lies over the rest, so it must leave titles, figures
    /// and buttons in sight.
    bool floats = false;
    /// A floating one that stands where it is put, whatever lies under it; the others still keep
    /// clear of it.
    bool inGivenPlace = false;

    /// What scripts and tests call it: the field it is bound to, and its click handler.
    std::string fieldName;
    std::string handlerName;
    bool isElement = false; ///< one of an array of fields

    /// The size it wants within `maxWidth`, margins included.
    Vec2 Measure(float maxWidth);
    /// Gives it `slot` in its parent, margins included, and lays out its children.
    void Place(const Rect& slot);
    /// As of the last layout: its place in its parent, and the children that are shown.
    const Rect& Frame() const { return frame; }
    const std::vector<Widget*>& Shown() const { return shown; }
    /// Whether a column that is too short may take height from it.
    bool GivesWay() const { return givesWay; }
    Affine ToCanvas() const;
    Rect ShownRect() const;
    /// The part of the canvas that its ancestors let it show in.
    Rect ClipRect() const;
    float CanvasAlpha() const;

    /// What it reads as.
    virtual std::string ShownText() const { return {}; }
    /// Adds what is wrong with its own content, such as a missing picture.
    virtual void FindFaults(std::vector<std::string>& /*faults*/) const {}
    virtual bool Scrolls() const { return false; }
    /// Whether it hides what lies under it: a filled surface, a button's face, a picture.
    virtual bool IsOpaque() const { return box.style.HasFill(); }
    /// Adds the parts of the canvas that it hides when it is drawn: all of it when it is opaque;
    /// an effect that paints pieces of its own tells where they are.
    virtual void PaintedAreas(std::vector<Rect>& areas) const
    {
        if (IsOpaque())
            areas.push_back(ShownRect());
    }
    /// Whether presses on it or its children come to it.
    virtual bool TakesTouch() const { return false; }

protected:
    /// Asks for a new layout before the next drawing or touch.
    void Invalidate() { dirty = true; }
    Rect LocalRect() const { return {0, 0, frame.w, frame.h}; }
    Vec2 ToLocal(Vec2 canvasPoint) const { return ToCanvas().Inverse().Apply(canvasPoint); }

    /// Makes its own parts, once, before it first wakes.
    virtual void Build() {}
    /// A chance to `Invalidate` before each layout.
    virtual void Poll() {}
    /// Both without padding.
    virtual Vec2 MeasureContent(float maxWidth);
    virtual void ArrangeContent(const Rect& area);
    /// Moves the children's pictures, as scrolling does.
    virtual Vec2 ContentShift() const { return {}; }
    virtual Rect ClipArea() const { return LocalRect(); }
    virtual void ScrollIntoView(const Rect& /*localArea*/) {}
    virtual void Paint(Painter& painter) const;
    virtual void PaintOver(Painter& painter) const;
    /// Scales its picture but not its touch area.
    virtual float PressScale() const { return 1; }

    /// Points are on the canvas.
    virtual Rect TouchArea() const { return LocalRect(); }
    virtual void OnPointerDown(Vec2 /*point*/) {}
    virtual void OnPointerMove(Vec2 /*point*/) {}
    /// `clicked` is false when the pointer has left it, or the press was taken away.
    virtual void OnPointerUp(bool /*clicked*/) {}
    /// Whether it takes over a press that has moved this far.
    virtual bool ClaimsDrag(Vec2 /*moved*/) const { return false; }
    /// True when it used the turn.
    virtual bool OnWheel(float /*notches*/) { return false; }

    Box box;

private:
    friend class Canvas;
    friend class Node;

    struct Measurement {
        float maxWidth;
        Vec2 size;
    };

    /// Notices shown, hidden and reordered children; true when it needs a new layout. Adds to
    /// `arrived`, when given, the widgets shown anew since the last pass and those whose own
    /// content changed, but not their children.
    bool Sync(std::uint32_t pass, std::vector<Widget*>* arrived);
    Affine ToParent() const;
    void Draw(Painter& painter) const;
    Widget* HitTest(Vec2 parentPoint);
    void CollectRaised(std::vector<Widget*>& found) const;
    /// Tells the canvas when `movement` brings it to rest.
    Tween Arriving(const Tween& movement);

    Rect frame;
    std::vector<Widget*> shown;
    std::vector<Measurement> measurements;
    Tween flourish;
    std::uint32_t syncedAt = 0; ///< the layout pass that last saw it shown
    bool dirty = true;
    bool arranged = false;
    bool givesWay = false;
};

} // namespace ui
