/*
 * Carries a popup from opening to destruction. OnEnable plays one progress value from 0 to 1,
 * Close plays it back to 0, and Finish takes the popup off its container and destroys it. Once
 * set, the closing flag is never cleared, so neither animation starts again after a close.
 */
#include "core/ui/BasePopup.h"

#include "core/ui/Kit.h"
#include "engine/base/Log.h"

void BasePopup::Active()
{
    GetObject().SetAsLastSibling();
}

void BasePopup::OnEnable()
{
    if (!body || closing)
        return;
    animation.Kill();
    ShowProgress(0);
    animation = Tween::To(this, 0.f, 1.f, OpenSeconds, [this](float t) { ShowProgress(t); });
    animation.SetEase(Ease::Linear).SetUnscaled().OnComplete([this] {
        ui::Canvas::Current().Arrive(this);
    });
}

void BasePopup::Close()
{
    if (std::exchange(closing, true))
        return;
    interactable = false;
    animation.Kill();
    if (!body)
        return Finish();
    animation = Tween::To(this, 1.f, 0.f, CloseSeconds, [this](float t) { ShowProgress(t); });
    animation.SetEase(Ease::Linear).SetUnscaled().OnComplete([this] { Finish(); });
}

void BasePopup::SettleFirst()
{
    interactable = false;
    settling.Kill();
    // Reads the flag when the delay ends, so a popup closed meanwhile stays out of reach.
    settling = Tween::Delay(this, OpenSeconds, [this] { interactable = !closing; }).SetUnscaled();
}

void BasePopup::OnClick_Close()
{
    PlayClickSound();
    Close();
}

void BasePopup::ShowProgress(float progress)
{
    // Opaque from halfway: progress 0.25 gives alpha 0.5, and 0.5 or more gives 1.
    alpha = Clamp01(2 * progress);
    if (body)
        body->GetObject().SetLocalScale(
            {openCloseXEase.Evaluate(progress), openCloseYEase.Evaluate(progress)});
}

void BasePopup::Finish()
{
    Log::Guard("closing a popup", [this] {
        UIManager::Instance().GetPopupContainer().Close(*this);
        Deactive();
    });
    // What it hid is in sight again; a passing notice hides nothing that matters.
    const bool hid = std::ranges::none_of(Children(), &ui::Widget::floats);
    GetObject().Destroy();
    if (hid)
        ui::Canvas::Current().Arrive(nullptr);
}
