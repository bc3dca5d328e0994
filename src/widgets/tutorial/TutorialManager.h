#pragma once

#include "core/system/GenericSingleton.h"
#include "core/types/E.h"
#include "engine/scene/Ref.h"

#include <map>
#include <vector>

class UITutorial;

/// Leads the player, button by button, through the current guide quest. It knows the steps that
/// are left; the `UITutorial` pointer of the first one shows, and screens report steps as done.
class TutorialManager final : public GenericSingleton<TutorialManager> {
public:
    struct Step {
        E::QuestClearType clearType = E::QuestClearType::None;
        E::TutorialNavigationType navType = E::TutorialNavigationType::None;

        bool operator==(const Step&) const = default;
    };

    Step CurrentType() const { return currentType; }

    /// Brings back every step of every quest, and begins that of the current guide quest.
    void Restart();

    /// A screen's report that the player did a step. It counts only if `condition` holds and a
    /// pointer for that step is on the screen.
    void Tracking(
        E::QuestClearType clearType, E::TutorialNavigationType navType, bool condition = true);
    /// Strikes the step off, with or without a pointer.
    void Complete(Step step);

    void Register(UITutorial& pointer);
    void Unregister(UITutorial& pointer);

    void Awake() override;

private:
    void FollowGuideQuest();

    std::vector<Ref<UITutorial>> currentTutorialList;
    std::map<E::QuestClearType, std::vector<E::TutorialNavigationType>> tutorialNavDict;
    Step currentType;
    int guideLevel = 0;
};
