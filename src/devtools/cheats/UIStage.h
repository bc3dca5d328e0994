#pragma once

#include "core/ui/BaseUI.h"

class StageController;

/// Shows the kills counted on the current stage, from the stage's next report on.
class UIStage final : public BaseUI {
public:
    void Start() override;
    void OnDisable() override;

protected:
    ui::Node Layout() override;

private:
    void SetEnemyClearCount();

    Ref<StageController> stageController;

    UI_FIELD(ui::Label, enemyClearCountTMP);
};
