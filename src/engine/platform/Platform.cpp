/*
 * Answers questions about the desktop and passes requests to it through SDL and the C library.
 * Apart from the pretended language and the refusal box, the functions ask `Window::Visible()`
 * first and leave the desktop alone when it is null, which it also is for an offscreen window. The
 * refusal box goes by the environment instead, so it works before a window opens.
 */
#include "engine/platform/Platform.h"

#include "engine/graphics/CanvasSize.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

struct PretendedLanguage {
    std::string code;
};

/// The text broken into lines of at most `columns` letters where it has spaces: a message box
/// neither breaks lines itself nor grows beyond the screen, and a long path would run off it.
std::string Wrapped(std::string_view text, std::size_t columns)
{
    // Counts UTF-8 characters by skipping continuation bytes, so "é" is one letter, not two.
    const auto letters = [](std::string_view word) {
        return static_cast<std::size_t>(std::ranges::count_if(
            word, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
    };
    std::string lines;
    std::size_t line = 0;
    // `at` may equal the size, where `substr` still gives an empty word; the step past `end` then
    // ends the loop.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string_view word = text.substr(at, end - at);
        // The 1 is the joining space: with 10 columns, "hello world" would need 5 + 1 + 5 = 11, so
        // it breaks. A word longer than a line stays whole.
        if (line > 0 && line + 1 + letters(word) > columns) {
            lines += '\n';
            line = 0;
        } else if (line > 0) {
            lines += ' ';
            ++line;
        }
        lines += word;
        line += letters(word);
        if (end < text.size() && text[end] == '\n') {
            lines += '\n';
            line = 0;
        }
        at = end + 1;
    }
    return lines;
}

} // namespace

std::optional<float> Platform::BatteryLevel()
{
    // Stays negative without a window or a known charge, which becomes no answer; 57 becomes 0.57.
    int percent = -1;
    if (Window::Visible())
        SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? std::nullopt : std::optional(static_cast<float>(percent) / 100);
}

DateTime Platform::LocalTime()
{
    const double now = Clock::Current().WallTime();
    const auto seconds = static_cast<std::time_t>(now);
    std::tm local{};
    if (Window::Visible())
        localtime_r(&seconds, &local);
    // Only the zone's offset is taken from `local`: at UTC+9 it adds 32400 seconds. Without a
    // window it is zero, which leaves UTC.
    return DateTime::FromUnixMilliseconds(0).AddSeconds(now + static_cast<double>(local.tm_gmtoff));
}

bool Platform::OpenUrl(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return false;
    return !Window::Visible() || SDL_OpenURL(url.c_str()) == 0;
}

std::string Platform::SystemLanguage()
{
    if (const auto* pretended = World::FindShared<PretendedLanguage>())
        return pretended->code;
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(
        Window::Visible() ? SDL_GetPreferredLocales() : nullptr, SDL_free);
    // The text is copied into the returned string before `locales` frees it.
    return locales && locales->language ? locales->language : "en";
}

void Platform::PretendSystemLanguage(std::string code)
{
    World::Shared<PretendedLanguage>().code = std::move(code);
}

bool Platform::ShowRefusal(const std::string& title, const std::string& text)
{
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && value[0] != '\0';
    };
    // `isSet` comes first because a `string_view` cannot be made from null.
    const std::string_view driver = isSet("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    if ((!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) || driver == "offscreen" ||
        driver == "dummy")
        return false;
    constexpr std::size_t Columns = 60;
    return SDL_ShowSimpleMessageBox(
               SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text, Columns).c_str(), nullptr) == 0;
}

void Platform::StartTextInput(const Rect& field)
{
    if (!Window::Visible())
        return;
    const Rect canvas = Window::Visible()->CanvasArea();
    // One scale serves both axes, as `FitCanvas` keeps the canvas's proportions. At 0.5, a field
    // at x 100 starts 50 right of the canvas's edge.
    const float scale = canvas.h / CanvasSize::Height;
    const SDL_Rect area{static_cast<int>(canvas.x + field.x * scale),
        static_cast<int>(canvas.y + field.y * scale), static_cast<int>(field.w * scale),
        static_cast<int>(field.h * scale)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Platform::StopTextInput()
{
    if (Window::Visible())
        SDL_StopTextInput();
}
