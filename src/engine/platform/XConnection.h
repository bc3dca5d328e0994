#pragma once

#include <functional>

/// The window's connection to the X server, which can break under the game: the window destroyed
/// from outside, the client killed, the server gone. Left to itself, the X library ends the process
/// on the spot, and the play since the last save with it.
namespace XConnection {

/// Hears the connection's failures from now on, when the video system speaks X; otherwise does
/// nothing. After an error in a request, `IsLost` turns true and the game may leave as a closed
/// window does. When the connection itself is gone, nothing more can be drawn or read from it:
/// `beforeLeaving` runs at once, on the thread that met the failure, and then the process ends.
void Watch(std::function<void()> beforeLeaving);

/// Whether the X server has refused a request since `Watch`, as it does for a destroyed window.
bool IsLost();

} // namespace XConnection
