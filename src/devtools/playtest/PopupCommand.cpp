/*
 * Opens popups straight from a script, without the taps that lead to them. `open` looks a class
 * name up in a table of functions, while `item` raises the event that asks for an item's details.
 * Both then run one frame, so that the game has moved on before the next command.
 */
#include "core/text/Localization.h"
#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "player/rules/Items.h"
#include "screens/main/account/UIAccRemoveAlertPopup.h"
#include "screens/main/account/UIReviewPopup.h"
#include "screens/main/notices/UIAccLevelUpPopup.h"
#include "screens/main/notices/UIContentsNotiPopup.h"
#include "widgets/WidgetEvents.h"

namespace {

// The table in `OpenPopup` holds functions without parameters, so a popup that needs arguments
// gets a wrapper like this one.
void OpenSummonLevelNotice()
{
    UIContentsNotiPopup::Open(Utility::ToText("ui_noti_summon_level_up"),
        Utility::ToText("ui_noti_summon_level_up_sub"), true, false);
}

/// `open CLASS` shows one of the popups that are a long way off by taps.
void OpenPopup(Session& session, Arguments& arguments)
{
    const std::map<std::string, void (*)()> openers{
        {"UIAccLevelUpPopup", UIAccLevelUpPopup::Open},
        {"UIAccRemoveAlertPopup", UIAccRemoveAlertPopup::Open},
        {"UIContentsNotiPopup", OpenSummonLevelNotice},
        {"UIReviewPopup", UIReviewPopup::Open},
    };
    const std::string name = arguments.Word();
    // Checked before `at`, whose own exception would not tell the script which name was wrong.
    if (!openers.contains(name))
        throw CommandError("there is no shortcut to " + name);
    openers.at(name)();
    session.Frame();
}

} // namespace

void AddPopupCommand(CommandTable& commands, Session& session)
{
    commands.Add("item", [&](Arguments& arguments) {
        WidgetEvents::Instance().itemDetailRequested(Utility::GetItemStruct(arguments.Word(), 1));
        session.Frame();
    });
    commands.Add("open", [&](Arguments& arguments) { OpenPopup(session, arguments); });
}
