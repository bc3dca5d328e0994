#pragma once

#include "engine/ui/View.h"

/// Two buttons that try out a wait in real time: each logs "Start", and "End" a second later. The
/// first waits for a routine of its own and catches its failure; the second is that routine.
class MathTest final : public ui::View {
protected:
    ui::Node Layout() override;

private:
    void OnClick_Test() { StartRoutine(CoAwaitTest()); }
    void OnClick_Test2() { StartRoutine(Test()); }
    static Routine CoAwaitTest();
    static Routine Test();
};
