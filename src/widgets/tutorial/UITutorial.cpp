#include "widgets/tutorial/UITutorial.h"

#include "core/ui/Kit.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Landmarks.h"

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

/// Keeps a pointing hand off the captions and figures round the place it points at, also while that
/// place settles as its window opens or its list scrolls.
class HandPlacement final : public Component {
public:
    void LateUpdate() override
    {
        auto* hand = GetObject().GetComponent<ui::Image>();
        if (!hand || !hand->IsActive()) {
            placedAt.reset();
            return;
        }
        // What lies round it may change too, as a caption does when its quest is done.
        const Rect base = hand->ShownRect().Moved(-GetObject().LocalPosition());
        const double now = Clock::Current().RealTime();
        if (placedAt && std::abs(placedAt->x - base.x) + std::abs(placedAt->y - base.y) < 1 &&
            now - placedTime < LookAgainSeconds)
            return;
        placedAt = base;
        placedTime = now;
        Place(*hand);
    }

private:
    static void Place(ui::Image& hand)
    {
        // Nearer the corner it points at first, then into its button or further off.
        constexpr Vec2 tries[] = {{0, 0}, {0, -24}, {8, -44}, {0, 24}, {36, 12}, {-36, 12}, {0, 48},
            {72, 24}, {-72, 24}, {16, -60}, {-72, 0}, {-120, 0}, {-160, 0}, {72, 0}};
        // With room to spare if it can, else only as far off as it bobs, as among packed cards.
        constexpr float room = 6;
        constexpr float bob = 6;
        // The furthest try, with its room.
        constexpr float reach = 180;
        hand.SetOffset({});
        const Rect area = hand.ShownRect();
        const Rect within = area.Expanded(reach);
        const ui::Obstacles obstacles(hand, nullptr, &within);
        // A hand at the edge of the screen, as beside a button at the right of a sheet, is seen
        // whole, even where it must lie on a caption.
        constexpr Rect screen{0, 0, CanvasSize::Width, CanvasSize::Height};
        const auto onScreen = [&](Vec2 offset) {
            const Rect moved = area.Moved(offset);
            return screen.Contains(moved.Min()) && screen.Contains(moved.Max());
        };
        for (const bool roomy : {true, false}) {
            for (const Vec2 offset : tries) {
                const Rect moved = area.Moved(offset);
                if (onScreen(offset) &&
                    !obstacles.Meet(roomy
                            ? moved.Expanded(room)
                            : Rect{moved.x, moved.y - bob, moved.w, moved.h + 2 * bob})) {
                    hand.SetOffset(offset);
                    return;
                }
            }
        }
        if (const auto* seen = std::ranges::find_if(tries, onScreen); seen != std::end(tries))
            hand.SetOffset(*seen);
    }

    static constexpr double LookAgainSeconds = 1;

    std::optional<Rect> placedAt;
    double placedTime = 0;
};

} // namespace

Node UITutorial::Layout()
{
    return Stack(PointingHand(fromAbove).As(go).Hidden());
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

Node ui::nodes::TutorialPointer(UITutorial::Steps steps, UITutorial::Quests quests, bool fromAbove)
{
    return Embed<UITutorial>(std::move(steps), std::move(quests), fromAbove).Fill().Untouchable();
}

Node ui::nodes::PointingHand(bool fromAbove)
{
    // The fingertip rests just inside the edge, clear of any caption.
    const Node hand =
        Image("UI/hand")
            .Animated(Motion::Bob)
            .Raised()
            .Floating()
            .Do([](ui::Widget& image) { image.GetObject().AddComponent<HandPlacement>(); })
            .With<ui::Image>([fromAbove](ui::Image& image) {
                image.GetObject().SetLocalRotation(fromAbove ? 180 : 0);
            });
    return Stack(Stack({.style = theme::Selection}).Fill().Animated(Motion::Blink),
        fromAbove ? hand.At(Anchor::Top, {72, -62}) : hand.At(Anchor::BottomRight, {10, 62}))
        .Fill()
        .Untouchable();
}
