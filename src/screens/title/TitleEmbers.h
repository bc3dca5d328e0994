#pragma once

#include "engine/ui/Widget.h"

/// Sparks from the lantern that drift up across the title's picture. Where each one is follows from
/// the time alone, so they cost nothing until they are drawn.
class TitleEmbers : public ui::Widget {
protected:
    void Paint(Painter& painter) const override;
};
