#pragma once

#include "core/types/S.h"
#include "engine/base/Rect.h"
#include "engine/base/Signal.h"

/// The screens that a tap on a shared widget asks for. The application connects them.
struct WidgetEvents {
    static WidgetEvents& Instance();

    /// `UIItemDetailPopup::Open`.
    Signal<const S::ItemStruct&> itemDetailRequested;
    /// `UISimpleDetailPopup::Open`, with the tile's place on the canvas.
    Signal<const S::ItemStruct&, const Rect&> simpleDetailRequested;
};
