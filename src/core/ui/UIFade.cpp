#include "core/ui/UIFade.h"

#include "core/ui/Kit.h"

using namespace ui::nodes;

namespace {

constexpr float FadeSeconds = 1;
constexpr float OpeningDelay = 1;

} // namespace

Node UIFade::Layout()
{
    blocks = true;
    return Stack({.style = theme::Night}).As(fadeImage);
}

void UIFade::Start()
{
    BaseUI::Start();
    if (fadeCount > 0) // somebody has taken the curtain over already
        return;
    Fade(0, [this] {
        if (initEvent)
            initEvent();
    }).SetDelay(OpeningDelay);
}

void UIFade::FadeIn(std::function<void()> onComplete)
{
    if (UIFade* fade = UIManager::Instance().GetUI<UIFade>())
        fade->Fade(1, std::move(onComplete));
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
            }
            if (onComplete)
                onComplete();
        });
}
