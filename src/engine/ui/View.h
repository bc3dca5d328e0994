#pragma once

#include "engine/ui/Node.h"

namespace ui {

class Bar;
class Button;
class CheckBox;
class FigureView;
class Image;
class Label;
class List;
class Scroll;
class Slider;
class TextInput;
class Wipe;

/// A widget that states its own parts: a screen, a page, a row or a tile. Its fields are bound
/// before `Awake`, also when it starts hidden, and it is as large as its layout's root.
class View : public Widget {
public:
    /// Builds a view that a template added as a plain component. An override calls this.
    void Awake() override { Build(); }
    Widget* Item(int /*index*/) override { return nullptr; }

protected:
    virtual Node Layout() = 0;
    void Build() final;
    /// Runs once its fields are bound, even if it starts hidden.
    virtual void OnBuilt() {}

private:
    bool built = false;
};

} // namespace ui
