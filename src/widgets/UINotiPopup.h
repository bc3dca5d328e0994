#pragma once

#include "core/ui/BasePopup.h"

/// The toast for refusals and hints: one line that rises, fades and takes no touches. It stands
/// where its position puts it, whatever lies under it.
class UINotiPopup : public BasePopup {
public:
    enum class PositionType { Top, Middle, Bottom };

    /// `text` is already localised. While a toast is showing, it stays and the new text is dropped.
    static UINotiPopup& Open(const std::string& text, PositionType position = PositionType::Middle);

    UINotiPopup& SetText(const std::string& text);
    std::string GetNotiText() const;
    UINotiPopup& SetPosition(PositionType position);
    /// Plays it from the start.
    void Active() override;

protected:
    ui::Node Layout() override;

private:
    Vec2 destPosition;
    Tween fade;

    UI_FIELD(ui::Widget, bg);
    UI_FIELD(ui::Label, noti);
};
