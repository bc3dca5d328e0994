#include "app/Wiring.h"

#include "app/ScreenWiring.h"

void ConnectSignals()
{
    ConnectMainScreens();
}
