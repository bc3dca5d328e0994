#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Widget.h"

namespace ui {

/// A column, grid or row that is dragged, flung or wheeled when its children do not fit.
class Scroll : public Widget {
public:
    explicit Scroll(Flow flow = Flow::Column);

    /// Canvas units from the start.
    float Position() const { return resting ? std::clamp(position, 0.f, range) : position; }
    void ScrollTo(float to);

    void Update() override;
    void OnDisable() override { held = false; }
    bool Scrolls() const override { return box.flow != Flow::Row; }
    bool TakesTouch() const override { return true; }

    Signal<> onScroll;

protected:
    Vec2 MeasureContent(float maxWidth) override;
    void ArrangeContent(const Rect& area) override;
    Vec2 ContentShift() const override;
    Rect ClipArea() const override;
    void ScrollIntoView(const Rect& localArea) override;
    void PaintOver(Painter& painter) const override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerMove(Vec2 point) override;
    void OnPointerUp(bool clicked) override;
    bool ClaimsDrag(Vec2 moved) const override;
    bool OnWheel(float notches) override;

    virtual void OnMoved() {}

    float range = 0; ///< how much longer the content is than the view

private:
    float Along(Vec2 v) const { return box.flow == Flow::Row ? v.x : v.y; }
    void Move(float to);

    float position = 0;
    float velocity = 0;
    float lastPointer = 0;
    float draggedThisFrame = 0;
    bool held = false;
    bool resting = true;
};

} // namespace ui
