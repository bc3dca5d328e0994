#pragma once

/// Connects the signals by which the lower layers ask for the main screens and their notices.
void ConnectMainScreens();
