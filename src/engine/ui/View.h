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
protected:
    virtual Node Layout() = 0;
    void Build() override;
};

} // namespace ui
