#include "core/ui/UIFade.h"

#include "core/ui/Kit.h"
#include "engine/graphics/WorldView.h"

using namespace ui::nodes;

namespace {

constexpr float FadeSeconds = 1;
constexpr float OpeningDelay = 1;
/// How much of the scene's backdrop shows through the night, so that a change of scene never
/// looks like a window that has stopped.
constexpr float BackdropShown = 0.3f;

} // namespace

Node UIFade::Layout()
{
    blocks = true;
    return Stack({.style = theme::Night},
        Image(backdrop, "", Fit::Cover).Fill().Alpha(BackdropShown).Untouchable())
        .As(fadeImage);
}

void UIFade::ShowBackdrop()
{
    if (const Sprite& ground = WorldView::Current().backdrop; backdrop->GetSprite() != ground)
        backdrop->SetSprite(ground);
}

void UIFade::Poll()
{
    ShowBackdrop();
}

void UIFade::Start()
{
    BaseUI::Start();
    ShowBackdrop();
    if (fadeCount > 0) // somebody has taken the curtain over already
        return;
    Fade(0, [this] {
        if (initEvent)
            initEvent();
    }).SetDelay(OpeningDelay);
}

void UIFade::FadeIn(std::function<void()> onComplete, Over over)
{
    if (UIFade* fade = UIManager::Instance().GetUI<UIFade>()) {
        fade->Cover(over);
        fade->ShowBackdrop();
        fade->Fade(1, std::move(onComplete));
    }
}

void UIFade::FadeOut(std::function<void()> onComplete)
{
    if (UIFade* fade = UIManager::Instance().GetUI<UIFade>())
        fade->Fade(0, std::move(onComplete));
}

Tween UIFade::Fade(float to, std::function<void()> onComplete)
{
    if (to > 0) {
        blocks = true;
        fadeImage->SetActive(true);
    }
    // A fade that a later one overtakes lets go of the curtain, but its caller is still told.
    const auto isLatest = [this, number = ++fadeCount] { return number == fadeCount; };
    const auto show = [this, isLatest](float alphaNow) {
        if (isLatest())
            fadeImage->alpha = alphaNow;
    };
    return Tween::To(this, fadeImage->alpha, to, FadeSeconds, show)
        .OnComplete([this, to, isLatest, onComplete = std::move(onComplete)] {
            if (to == 0 && isLatest()) {
                blocks = false;
                fadeImage->SetActive(false);
                Cover(Over::Battle);
            }
            if (onComplete)
                onComplete();
        });
}

void UIFade::Cover(Over over)
{
    Object& object = GetObject();
    object.SetParent(UIManager::GetCanvas().GetLayer(ui::Layer::Fade).GetObject());
    // Behind the battle's own news, which stays in sight round a change of stage.
    if (over == Over::Everything)
        object.SetAsLastSibling();
    else
        object.SetSiblingIndex(0);
}
