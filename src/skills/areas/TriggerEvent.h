#pragma once

#include "skills/targeting/Targeting.h"

/// Reports the enemies that enter and leave the trigger on its object. One that dies inside is not
/// reported as leaving.
class TriggerEvent final : public Component {
public:
    /// Forgets both callbacks.
    TriggerEvent& Initialize();
    TriggerEvent& SetEnterAction(EnemyAction action);
    TriggerEvent& SetExitAction(EnemyAction action);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    EnemyAction enterAction;
    EnemyAction exitAction;
};
