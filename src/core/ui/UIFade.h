#pragma once

#include "core/ui/BaseUI.h"

/// The curtain round stage and scene changes; add it to `ui::Layer::Fade`. A scene that has one
/// opens covered for a second and then clears in another. It stops touches while it shows.
class UIFade : public BaseUI {
public:
    /// Covers the scene in a second of scaled time. In a scene without a curtain, both do nothing.
    static void FadeIn(std::function<void()> onComplete = {});
    static void FadeOut(std::function<void()> onComplete = {});

    bool IsCovering() const { return fadeImage->IsActiveSelf(); }
    void Start() override;

    /// Runs when the opening fade has ended.
    std::function<void()> initEvent;

protected:
    ui::Node Layout() override;

private:
    Tween Fade(float to, std::function<void()> onComplete);

    UI_FIELD(ui::Widget, fadeImage);
    int fadeCount = 0;
};
