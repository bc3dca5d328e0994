#include "app/Wiring.h"

void ConnectSignals() {}
