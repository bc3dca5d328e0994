#pragma once

/// Connects the signals that lower layers raise to the higher layers that answer them. Runs once,
/// before anything boots.
void ConnectSignals();
