#pragma once

#include "core/types/E.h"
#include "engine/ui/View.h"
#include "widgets/tutorial/TutorialManager.h"

/// The tutorial's hand, which shows on its parent while one of its steps is the current one:
///
///     Button(…).Children({TutorialPointer({E::TutorialNavigationType::preset_save})})
///
/// For the steps that no screen reports, a click on the button that it is in counts as the report.
class UITutorial : public ui::View {
public:
    using Steps = std::vector<E::TutorialNavigationType>;
    using Quests = std::vector<E::QuestClearType>;

    /// Without `guideType` it serves every quest that has one of the steps. `fromAbove` points
    /// down at the parent, for a place with the bottom menu below it.
    explicit UITutorial(Steps navigationType = {}, Quests guideType = {}, bool fromAbove = false)
        : navigationType(std::move(navigationType)), guideType(std::move(guideType)),
          fromAbove(fromAbove)
    {
    }

    /// For a row whose steps depend on what it shows.
    void SetSteps(Steps steps, Quests quests = {});
    bool PointsAt(TutorialManager::Step step) const;
    void Refresh();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    ui::Node Layout() override;

private:
    void OnClick_Tracking();

    Steps navigationType;
    Quests guideType;
    bool fromAbove = false;

    UI_FIELD(ui::Widget, go);
};

namespace ui::nodes {

/// Lays a `UITutorial` over its parent. Bind it with `.As(field)` to change its steps later.
Node TutorialPointer(
    UITutorial::Steps steps = {}, UITutorial::Quests quests = {}, bool fromAbove = false);
/// Only the picture, over its parent.
Node PointingHand(bool fromAbove = false);

} // namespace ui::nodes
