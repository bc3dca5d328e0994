#pragma once

#include "engine/base/Signal.h"
#include "engine/platform/InputEvent.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace ui {

/// One line that the player types into. A syllable still being composed is shown underlined at the
/// caret, and counts as typed when editing ends.
class TextInput : public Widget {
public:
    TextInput(const TextStyle& style, Text placeholder);

    std::string GetText() const;
    /// Raises no event.
    void SetText(std::string_view value);

    void Focus();
    bool IsFocused() const;
    /// Takes keys, text and composition while it has the focus.
    void HandleKeyboard(const InputEvent& event);
    void EndEditing();

    void OnDisable() override;
    std::string ShownText() const override { return GetText(); }
    bool TakesTouch() const override { return true; }

    std::size_t characterLimit = 64;
    Signal<> onChange;
    Signal<> onEndEdit; ///< Enter, Escape, or a touch elsewhere

protected:
    Vec2 MeasureContent(float maxWidth) override;
    void Paint(Painter& painter) const override;
    void OnPointerDown(Vec2 point) override;

private:
    void Insert(std::u32string_view typed);
    void HandleKey(Key key);
    TextLayout LayOut(std::string_view shownText) const;
    /// How far the line is moved left to keep the caret in sight.
    float Overhang(const TextLayout& line) const;

    TextStyle style;
    Text placeholder;
    std::u32string text;
    std::u32string composition;
    std::size_t caret = 0;
};

} // namespace ui
