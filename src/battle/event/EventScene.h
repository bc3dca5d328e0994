#pragma once

#include "battle/event/EventController.h"
#include "core/scene/BaseScene.h"

/// The scripted battle that shows off the phoenix queen: a horde overruns the keep, and she comes
/// to burn it away. None of the combat rules apply, and nothing is granted.
class EventScene final : public BaseScene {
public:
    void Initialize() override;
    /// Marks the event as over, unless its package was bought, and fades to the battle.
    void ToInGameScene();

    /// The script's last step. Whoever replaces it must see that the scene is left.
    std::function<void()> onFinished = [this] { ToInGameScene(); };

private:
    std::vector<TEvent> OpeningSteps();
    std::vector<TEvent> ClosingSteps();
    TEvent Say(const char* speaker, const char* textKey, float seconds);
    /// A figure or effect of the "EventCast" template.
    Object& Cast(const char* name) const;
    void Play(const char* name, const char* clip) const;
    void SendHorde();
    void BringQueen();
    void BringBoss();
    void CastSunburst();
    void CastPhoenix();

    Ref<Object> cast;
};
