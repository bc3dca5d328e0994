/*
 * Spawns speech bubbles from a pool and returns them to it once their time is up. The two
 * templates differ only in `leavesByItself`: one sets its own departure in `OnEnable`, the other
 * stays until `Despawn` is called.
 */
#include "widgets/UITalk.h"

#include "core/resources/PoolManager.h"
#include "core/ui/Kit.h"
#include "engine/scene/Templates.h"

using namespace ui::nodes;

namespace {

constexpr const char* Fleeting = "UITalk";
constexpr const char* Lasting = "UITalk_NonDepawn";
/// Gone before the next line of a talk, which comes two seconds later.
constexpr float UsualSeconds = 1.8f;
constexpr float ShrinkSeconds = 0.15f;

} // namespace

void UITalk::RegisterTemplates()
{
    Templates::Current().Register(
        Fleeting, [](Object& object) { object.AddComponent<UITalk>(true); });
    Templates::Current().Register(
        Lasting, [](Object& object) { object.AddComponent<UITalk>(false); });
}

Ref<UITalk> UITalk::Say(Vec2 position, const std::string& text, std::optional<float> seconds)
{
    // A given time needs the lasting template, because the fleeting one starts its usual countdown
    // when it is enabled.
    const Ref<UITalk> talk = PoolManager::Instance().Spawn<UITalk>(
        seconds ? Lasting : Fleeting, position, 0, &UIManager::GetTalkTextParent());
    if (talk) {
        talk->SetText(text);
        if (seconds)
            talk->Despawn(*seconds);
    }
    return talk;
}

Node UITalk::Layout()
{
    pivot = ui::ToFraction(Anchor::Bottom);
    return Column({.align = Align::Center},
        Row({.style = theme::Bubble}, Label(textComponent, theme::Speech.Centered().Wrapped()))
            .MaxWidth(340),
        Image("UI/tail").Margin({0, -4, 0, 0}))
        .Pivot(Anchor::Bottom)
        .Untouchable()
        .As(bubble);
}

void UITalk::OnEnable()
{
    // `Despawn` leaves the bubble shrunk to nothing, so one that comes back from the pool has to
    // pop in again.
    bubble->PopIn();
    if (leavesByItself)
        Despawn(UsualSeconds);
}

void UITalk::SetText(const std::string& text)
{
    textComponent->SetText(text);
}

void UITalk::Despawn(float delay)
{
    // A new delay replaces the one before; two running tweens could return the same object to the
    // pool twice.
    leaving.Kill();
    // With the usual delay the bubble is gone after 1.8 + 0.15 = 1.95 seconds.
    leaving = Tween::Scale(this, bubble->GetObject(), 0.f, ShrinkSeconds)
                  .SetDelay(delay)
                  .OnComplete([this] { PoolManager::Instance().Despawn(&GetObject()); });
}
