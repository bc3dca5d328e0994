/*
 * Edits one line of text as code points and draws it with its caret. Committed characters sit in
 * the text while an unfinished syllable is held apart, and GetText joins the two at the caret for
 * layout and painting. Keyboard events arrive through HandleKeyboard, which passes them to Insert
 * or HandleKey; both change the text and emit onChange. The caret counts committed characters only
 * and must not exceed their number, since it is used directly as an insert and erase position.
 */
#include "engine/ui/TextInput.h"

#include "engine/graphics/Painter.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Clock.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"

namespace ui {

namespace {

/// Where the character at `index` starts; past the last one, where the line ends.
float StartOf(const TextLayout& line, std::size_t index)
{
    // A character's index serves as its glyph's index, so the layout must hold one glyph for each
    // character.
    return index < line.glyphs.size() ? line.glyphs[index].position.x : line.size.x;
}

bool IsControl(char32_t code)
{
    return code < U' ' || code == U'\x7f';
}

} // namespace

TextInput::TextInput(const TextStyle& style, Text placeholder)
    : style(style), placeholder(std::move(placeholder))
{
}

std::string TextInput::GetText() const
{
    return Utf8::Encode(std::u32string(text).insert(caret, composition));
}

void TextInput::SetText(std::string_view value)
{
    text = Utf8::Decode(value);
    composition.clear();
    caret = text.size();
}

void TextInput::Focus()
{
    if (IsFocused())
        return;
    Canvas::Current().SetFocus(this);
    Platform::StartTextInput(CanvasRect());
}

bool TextInput::IsFocused() const
{
    return Canvas::Current().Focused() == this;
}

void TextInput::EndEditing()
{
    Platform::StopTextInput();
    // The syllable is emptied before Insert emits onChange; otherwise a listener calling GetText
    // would get it twice.
    if (!composition.empty())
        Insert(std::exchange(composition, {}));
    onEndEdit.Emit();
}

void TextInput::OnDisable()
{
    if (IsDestroyed())
        Platform::StopTextInput();
    else if (IsFocused())
        Canvas::Current().SetFocus(nullptr);
}

void TextInput::HandleKeyboard(const InputEvent& event)
{
    if (event.type == InputEvent::Type::Composition) {
        composition = Utf8::Decode(event.text);
        // The syllable may only take the room that is left: with 60 characters and a limit of 64
        // it is cut to 4. The inner minimum keeps the unsigned subtraction from wrapping when
        // SetText has stored more than the limit.
        composition.resize(
            std::min(composition.size(), characterLimit - std::min(characterLimit, text.size())));
    } else if (event.type == InputEvent::Type::Text) {
        composition.clear();
        Insert(Utf8::Decode(event.text));
    } else if (event.key == Key::Enter || event.key == Key::Escape) {
        Canvas::Current().SetFocus(nullptr);
    } else if (composition.empty()) { // otherwise the keys are the input method's
        HandleKey(event.key);
    }
}

void TextInput::Insert(std::u32string_view typed)
{
    for (const char32_t code : typed)
        if (!IsControl(code) && text.size() < characterLimit)
            text.insert(caret++, 1, code);
    onChange.Emit();
}

void TextInput::HandleKey(Key key)
{
    const std::size_t length = text.size();
    if (key == Key::Backspace && caret > 0)
        text.erase(--caret, 1);
    else if (key == Key::Delete)
        text.erase(caret, 1);
    else if (key == Key::Left && caret > 0)
        --caret;
    else if (key == Key::Right && caret < length)
        ++caret;
    else if (key == Key::Home || key == Key::End)
        caret = key == Key::Home ? 0 : length;
    // Only erasing changes the length, so caret movements emit nothing, nor does Delete at the end
    // of the line.
    if (text.size() != length)
        onChange.Emit();
}

void TextInput::OnPointerDown(Vec2 point)
{
    if (!IsFocused()) {
        caret = text.size();
        return Focus();
    }
    if (!composition.empty())
        return;
    const TextLayout line = LayOut(GetText());
    const float x = ToLocal(point).x - box.Padding().left + Overhang(line);
    // A press goes to the nearer side of a character: with glyphs at 0, 10 and 20, each 10 wide, x
    // = 16 passes the middles 5 and 15, so the caret becomes 2.
    caret = static_cast<std::size_t>(std::ranges::count_if(line.glyphs,
        [x](const PlacedGlyph& glyph) { return glyph.position.x + glyph.advance / 2 < x; }));
    caret = std::min(caret, text.size());
}

TextLayout TextInput::LayOut(std::string_view shownText) const
{
    return LayoutText(shownText, {.size = style.size, .literal = true});
}

float TextInput::Overhang(const TextLayout& line) const
{
    const float room = box.Padding().Shrink(LocalRect()).w;
    // With 200 of room and the caret at 230 the line moves left by 30, which puts the caret
    // exactly at the right edge.
    return std::max(0.f, StartOf(line, caret + composition.size()) - room);
}

Vec2 TextInput::MeasureContent(float maxWidth)
{
    return {maxWidth, LayOut("").size.y};
}

void TextInput::Paint(Painter& painter) const
{
    Widget::Paint(painter);
    const Rect area = box.Padding().Shrink(LocalRect());
    const TextLayout line = LayOut(GetText());
    const Vec2 corner{area.x - Overhang(line), area.Center().y - line.size.y / 2};

    // When the line is shifted, the 2 wide caret bar starts at the right edge of the area, so a
    // clip without this margin would cut it off.
    painter.PushClip(area.Expanded(4));
    if (line.glyphs.empty()) {
        const TextFormat format{.size = style.size, .minSize = 18, .valign = TextVAlign::Middle};
        painter.DrawText(LayoutText(placeholder.Get(), format, area.Size()), area.Min(),
            {.color = style.color.WithAlpha(0.35f)});
    }
    painter.DrawText(line, corner, {.color = style.color});
    if (IsFocused()) {
        const float start = corner.x + StartOf(line, caret);
        const float end = corner.x + StartOf(line, caret + composition.size());
        painter.DrawRect({start, corner.y + line.size.y - 2, end - start, 2}, style.color);
        if (std::fmod(Clock::Current().RealTime(), 1.0) < 0.6)
            painter.DrawRect({end, corner.y, 2, line.size.y}, style.color);
    }
    painter.PopClip();
}

} // namespace ui
