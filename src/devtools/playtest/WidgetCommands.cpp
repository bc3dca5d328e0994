/*
 * Gives scripts their commands for touching, typing, waiting and checking what is on the screen.
 * Touches go through `Touch`, which runs the frames that they need, while the checks read the
 * widgets as they stand and throw `CommandError` when they are not as expected. It also hooks into
 * the session: a description of the screen for failure reports, and the `popups` value. The
 * lambdas hold the session by reference, so it must outlive the command table.
 */
#include "core/text/Localization.h"
#include "core/ui/UIManager.h"
#include "devtools/playtest/BossAudit.h"
#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/FullScreenAudit.h"
#include "devtools/playtest/Session.h"
#include "devtools/playtest/Touch.h"
#include "engine/ui/Audit.h"
#include "engine/ui/WidgetPath.h"

#include <fmt/ranges.h>

namespace {

constexpr double UsualPatience = 30;

Vec2 ReadPoint(Arguments& arguments)
{
    constexpr double limit = 1e6;
    const auto read = [&] {
        // Keeps a coordinate within a million either way, so 5000000 is read as 1000000.
        return static_cast<float>(std::clamp(arguments.Number(), -limit, limit));
    };
    // Braces evaluate from left to right, so x is read before y. The arguments of an ordinary call
    // have no such order.
    return {read(), read()};
}

void WaitFor(Session& session, Arguments& arguments, bool visible)
{
    const std::string path = arguments.Word();
    const double limit = arguments.Number(UsualPatience);
    // Serves both `until` and `gone`. A widget that does not exist counts as not visible, so
    // `gone` succeeds at once for a path that was never there.
    if (!session.RunUntil([&] { return (Touch::Visible(path) != nullptr) == visible; }, limit))
        throw CommandError(
            fmt::format("{} is {} visible after {} s", path, visible ? "not" : "still", limit));
}

/// What a widget shows, as `tree` prints it: on one line.
std::string OneLine(std::string text)
{
    // `tree` parts its columns with tabs and its entries with line breaks, so either one inside a
    // text would split a row.
    std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\t'; }, ' ');
    return text;
}

/// `text WIDGET TEXT`, or `text WIDGET @key` for the key's text in the language being played, so
/// that one script checks a label in both languages.
void ExpectText(Arguments& arguments)
{
    const std::string path = arguments.Word();
    std::string expected = arguments.Rest();
    // A leading `@` always means a key, so a label that starts with one cannot be given literally.
    if (expected.starts_with('@')) {
        const std::string key = expected.substr(1);
        expected = OneLine(std::string(Localization::Instance().GetLocalizationInformation(key)));
        // Without this an unknown key would match any widget that shows no text.
        if (expected.empty())
            throw CommandError("there is no text " + key);
    }
    const ui::Widget* widget = Touch::Visible(path);
    if (!widget)
        throw CommandError(path + " is not visible");
    // Line breaks in the label have become spaces by now, so a script writes "Stage 3" for a label
    // that breaks after "Stage".
    if (const std::string shown = OneLine(widget->ShownText()); shown != expected)
        throw CommandError(fmt::format("{} shows \"{}\", not \"{}\"", path, shown, expected));
}

std::vector<std::string> PopupNames()
{
    std::vector<std::string> names;
    if (UIManager::HasInstance())
        for (const Ref<BasePopup>& popup : UIManager::Instance().GetPopupContainer().GetAllPopup())
            names.push_back(ui::ClassName(*popup));
    return names;
}

std::string TreeLine(const ui::ListedWidget& entry)
{
    // Positions and sizes are rounded to whole units, halves away from zero: 10.5 is printed as
    // 11.
    const Rect area = entry.widget->ShownRect();
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}", entry.path, std::lround(area.x),
        std::lround(area.y), std::lround(area.w), std::lround(area.h),
        OneLine(entry.widget->ShownText()));
}

std::string DescribeScreen()
{
    std::vector<std::string> paths;
    // Lists only what a tap could reach now; a button with no free point to touch is left out.
    for (const auto& [path, widget] : ui::ListWidgets())
        if (widget->TakesTouch() && ui::TouchPoint(*widget))
            paths.push_back(path);
    return fmt::format(
        "popups: {}\nwithin reach: {}", fmt::join(PopupNames(), ", "), fmt::join(paths, " "));
}

void AddTouchCommands(CommandTable& commands, Session& session)
{
    commands.Add("tap", [&](Arguments& arguments) {
        // Numbers are tapped as they are, at once and without looking for a widget. A path waits
        // for its popup and throws if it cannot be reached.
        Touch::Press(session,
            arguments.NextIsNumber() ? ReadPoint(arguments)
                                     : Touch::Reach(session, arguments.Word()));
    });
    commands.Add("hold", [&](Arguments& arguments) {
        const Vec2 point = Touch::Reach(session, arguments.Word());
        Touch::Press(session, point, arguments.Number());
    });
    commands.Add("drag", [&](Arguments& arguments) {
        // Read in a statement of its own, because the widget must be taken from the arguments
        // before the distance, and C++ does not fix the order within a call.
        const Vec2 point = Touch::Reach(session, arguments.Word());
        Touch::Drag(session, point, ReadPoint(arguments));
    });
    commands.Add("taps", [&](Arguments& arguments) {
        const std::string when = arguments.Word();
        if (when != "first" && when != "settled")
            throw CommandError("taps come \"first\" or \"settled\", not " + when);
        session.tapsAtFirstFrame = when == "first";
    });
    commands.Add("dismiss", [&](Arguments&) { Touch::Dismiss(session); });
}

void AddKeyboardCommands(CommandTable& commands, Session& session)
{
    commands.Add("type", [&](Arguments& arguments) {
        session.Game().HandleInput({.type = InputEvent::Type::Text, .text = arguments.Rest()});
        session.Frame();
    });
    commands.Add("key", [&](Arguments& arguments) {
        const std::string name = arguments.Word();
        const std::optional<Key> key = KeyFromName(name);
        if (!key)
            throw CommandError("there is no key " + name);
        session.Game().HandleInput({.type = InputEvent::Type::KeyDown, .key = *key});
        // Leaves time for what the key sets off, such as a popup that closes.
        session.Run(0.5);
    });
}

} // namespace

void AddWidgetCommands(CommandTable& commands, Session& session)
{
    AddTouchCommands(commands, session);
    AddKeyboardCommands(commands, session);
    commands.Add("until", [&](Arguments& arguments) { WaitFor(session, arguments, true); });
    commands.Add("gone", [&](Arguments& arguments) { WaitFor(session, arguments, false); });
    commands.Add("tree", [&](Arguments&) {
        for (const ui::ListedWidget& entry : ui::ListWidgets())
            session.Print(TreeLine(entry));
    });
    commands.Add("text", ExpectText);
    commands.Add("audit", [&](Arguments&) {
        // In this mode a touch returns while a popup is still opening, and the audit would judge
        // it halfway.
        if (session.tapsAtFirstFrame)
            Touch::LetPopupsOpen(session);
        std::vector<std::string> faults = ui::Audit();
        // The findings of all three audits are gathered first, so that one failure names them all.
        std::ranges::move(FindWidgetsOverFullScreen(), std::back_inserter(faults));
        std::ranges::move(FindHiddenBoss(), std::back_inserter(faults));
        if (!faults.empty())
            throw CommandError(
                fmt::format("the screen has faults:\n  {}", fmt::join(faults, "\n  ")));
    });

    session.screenDescribers.emplace_back(DescribeScreen);
    // An empty answer tells the session that the path belongs to another source. With no popup
    // open, `popups` still answers, with an empty array.
    session.valueSources.emplace_back([](const std::string& path) -> std::optional<Json> {
        if (path != "popups")
            return {};
        Json names = Json::Array();
        for (const std::string& name : PopupNames())
            names.Add(name);
        return names;
    });
}
