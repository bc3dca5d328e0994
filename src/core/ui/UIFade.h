#pragma once

#include "core/ui/BaseUI.h"

/// The curtain round stage and scene changes; add it to `ui::Layer::Fade`. A scene that has one
/// opens covered for a second and then clears in another. From each `FadeIn` until the next
/// `FadeOut` has ended it lies over every window and popup and takes every touch.
///
/// Round a change of stage the battle's own victory and defeat stay in sight over it; round a
/// change of scene it covers those too.
class UIFade : public BaseUI {
public:
    /// What it covers: all but what the battle tells over it, or everything.
    enum class Over { Battle, Everything };

    /// Covers the scene in a second of scaled time. In a scene without a curtain, both do nothing.
    static void FadeIn(std::function<void()> onComplete = {}, Over over = Over::Battle);
    static void FadeOut(std::function<void()> onComplete = {});

    bool IsCovering() const { return fadeImage->IsActiveSelf(); }
    void Start() override;

    /// Runs when the opening fade has ended.
    std::function<void()> initEvent;

protected:
    ui::Node Layout() override;
    /// Before every drawing, so that even the first frame of a scene, drawn before the scene's
    /// screens have started, shows the ground under the night.
    void Poll() override;

private:
    Tween Fade(float to, std::function<void()> onComplete);
    void Cover(Over over);
    /// The scene's own backdrop, dimmed, rather than a black window.
    void ShowBackdrop();

    UI_FIELD(ui::Widget, fadeImage);
    UI_FIELD(ui::Image, backdrop);
    int fadeCount = 0;
};
