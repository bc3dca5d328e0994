#pragma once

#include "engine/base/Vec2.h"

#include <optional>
#include <string>
#include <string_view>

enum class Key {
    None,
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    F1,
    F2,
    F3,
    F4,
    Digit0,
    B,
};

/// The key called "Escape", "Enter", "F1" and so on, in any case.
std::optional<Key> KeyFromName(std::string_view name);

/// One thing that the player did. The left mouse button counts as a touch.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove, ///< also while nothing is pressed
        PointerUp,
        PointerCancel, ///< the window lost the pointer: a press ends without a click
        Wheel,
        KeyDown,     ///< repeats while the key is held
        Text,        ///< typed or pasted text, final
        Composition, ///< the input method's unfinished text; replaces the last, empty when done
    };

    Type type = Type::PointerMove;
    Vec2 position;           ///< of the pointer, in canvas units
    float unitsPerPixel = 1; ///< canvas units to one of the window's pixels
    float wheel = 0;         ///< notches; positive is away from the player, which scrolls up
    Key key = Key::None;
    std::string text;      ///< UTF-8
    bool isRepeat = false; ///< the key was down already
};
