/*
 * Runs a short timed routine from two debug buttons, either directly or inside another routine.
 */
#include "devtools/sandbox/MathTest.h"

#include "core/ui/Kit.h"
#include "engine/base/Log.h"

using namespace ui::nodes;

Node MathTest::Layout()
{
    return Row({.gap = 8}, Button(theme::Gray.Small(), "Delay 1", UI_CLICK(OnClick_Test)),
        Button(theme::Gray.Small(), "Delay 2", UI_CLICK(OnClick_Test2)));
}

Routine MathTest::CoAwaitTest()
{
    try {
        // An exception thrown in the awaited routine comes out here, so the catch block can log
        // it.
        co_await Test();
    } catch (const std::exception& failure) {
        Log::Error("[Debug] {}", failure.what());
    }
}

Routine MathTest::Test()
{
    Log::Info("Start");
    co_await WaitForSecondsRealtime(1);
    Log::Info("End");
}
