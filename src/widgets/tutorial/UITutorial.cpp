#include "widgets/tutorial/UITutorial.h"

#include "core/ui/Kit.h"

using namespace ui::nodes;

namespace {

/// The steps that no screen reports.
bool IsDoneByClick(TutorialManager::Step step)
{
    using enum E::TutorialNavigationType;
    constexpr E::TutorialNavigationType steps[] = {summon_boss, gacha_char_10, profile, Menu,
        Ranking, ads_buff, ads_buff_slot_1, ads_buff_slot_2, ads_buff_slot_3, ads_buff_slot_4,
        quest, equip_normal_10, equip_slot};
    return std::ranges::find(steps, step.navType) != std::end(steps) ||
        step == TutorialManager::Step{E::QuestClearType::char_lv_up_accum, char_lv_up};
}

} // namespace

Node UITutorial::Layout()
{
    return Stack(PointingHand().As(go).Hidden());
}

void UITutorial::Start()
{
    for (ui::Widget* parent = Parent(); parent; parent = parent->Parent()) {
        if (auto* button = dynamic_cast<ui::Button*>(parent)) {
            button->onClick.SubscribeOnce(this, &UITutorial::OnClick_Tracking);
            return;
        }
    }
}

void UITutorial::OnEnable()
{
    TutorialManager::Instance().Register(*this);
    Refresh();
}

void UITutorial::OnDisable()
{
    if (TutorialManager::HasInstance())
        TutorialManager::Instance().Unregister(*this);
}

void UITutorial::SetSteps(Steps steps, Quests quests)
{
    navigationType = std::move(steps);
    guideType = std::move(quests);
    Refresh();
}

bool UITutorial::PointsAt(TutorialManager::Step step) const
{
    return std::ranges::count(navigationType, step.navType) > 0 &&
        (guideType.empty() || std::ranges::count(guideType, step.clearType) > 0);
}

void UITutorial::Refresh()
{
    go->SetActive(PointsAt(TutorialManager::Instance().CurrentType()));
}

void UITutorial::OnClick_Tracking()
{
    TutorialManager& tutorial = TutorialManager::Instance();
    const TutorialManager::Step step = tutorial.CurrentType();
    if (PointsAt(step) && IsDoneByClick(step))
        tutorial.Complete(step);
}

Node ui::nodes::TutorialPointer(UITutorial::Steps steps, UITutorial::Quests quests)
{
    return Embed<UITutorial>(std::move(steps), std::move(quests)).Fill().Untouchable();
}

Node ui::nodes::PointingHand(bool fromAbove)
{
    // The fingertip rests just inside the edge, clear of any caption.
    const Node hand = Image("UI/hand")
                          .Animated(Motion::Bob)
                          .Raised()
                          .With<ui::Image>([fromAbove](ui::Image& image) {
                              image.GetObject().SetLocalRotation(fromAbove ? 180 : 0);
                          });
    return Stack(Stack({.style = theme::Selection}).Fill().Animated(Motion::Blink),
        fromAbove ? hand.At(Anchor::Top, {72, -62}) : hand.At(Anchor::BottomRight, {10, 62}))
        .Fill()
        .Untouchable();
}
