#pragma once

#include "engine/ui/View.h"

/// A window that opens over the scene. Its layout is one of the frames in Kit.h, which gives it
/// its backdrop, its animation and its close button. Make one with `UIManager::CreatePopup`.
class BasePopup : public ui::View {
public:
    static constexpr float OpenSeconds = 0.2f;
    static constexpr float CloseSeconds = 0.1f;

    /// Runs once it is on top of the open popups.
    virtual void Initialize() {}
    /// Brings it in front of the popups in its layer.
    virtual void Active();
    /// Runs when it has finished closing, just before it is destroyed.
    virtual void Deactive() {}
    /// Runs when a popup closes and leaves this one on top.
    virtual void RefreshFocus() {}
    /// Shrinks it away. An override refuses by not calling this. Player input reaches a closing
    /// popup no more, but code can: an override with effects of its own checks `IsClosing` first.
    virtual void Close();

    /// The frame's close button, and a touch beside a dialog that has one: a click and `Close`.
    virtual void OnClick_Close();
    /// Escape, while this is the top popup with a frame.
    virtual void OnEscape() { OnClick_Close(); }

    bool IsClosing() const { return closing; }
    /// For one that opens by itself: it takes no touch until it has been in sight for as long as
    /// it takes to open, since a finger may already have been on its way to what lies below.
    void SettleFirst();
    bool IsSettling() const { return settling.IsActive(); }
    bool IsAnimating() const { return animation.IsActive(); }

    /// Plays the opening. An override calls this.
    void OnEnable() override;

    /// The part that scales; without one it opens and closes at once.
    Ref<ui::Widget> body;
    /// The body's scale over the opening; closing runs them backward.
    Curve openCloseXEase{{{0, 0}, {0.65f, 1.06f}, {1, 1}}};
    Curve openCloseYEase{{{0, 0}, {0.75f, 1.08f}, {1, 1}}};
    /// Whether it has a frame and waits for the player, unlike a toast.
    bool isModal = false;

private:
    void ShowProgress(float progress);
    void Finish();

    Tween animation;
    Tween settling;
    bool closing = false;
};
