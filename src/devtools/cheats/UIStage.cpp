/*
 * Keeps a label in step with the stage controller's count of kills. Start finds the controller and
 * subscribes, each report rewrites the label, and OnDisable ends the subscription.
 */
#include "devtools/cheats/UIStage.h"

#include "battle/managers/StageManager.h"
#include "battle/stage/StageController.h"
#include "core/ui/Kit.h"

using namespace ui::nodes;

Node UIStage::Layout()
{
    return Label(enemyClearCountTMP, "MonsterClearCount", theme::Display.Sized(20))
        .At(Anchor::Left, {12, 230});
}

void UIStage::Start()
{
    BaseUI::Start();
    stageController = StageManager::Instance().GetStageController();
    stageController->enemyClearCountingAction.SubscribeOnce(this, [this] { SetEnemyClearCount(); });
}

void UIStage::OnDisable()
{
    BaseUI::OnDisable();
    // The reference is empty until Start has run, and then there is nothing to unsubscribe from.
    if (stageController)
        stageController->enemyClearCountingAction.Unsubscribe(this);
}

void UIStage::SetEnemyClearCount()
{
    enemyClearCountTMP->SetText(
        Format("MonsterClearCount : {0}", stageController->GetCurrentEnemyClearCount()));
}
