/*
 * Serves the nickname quest by typing a generated name into the rename popup and accepting it.
 */
#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/Player.h"

namespace {

// The number keeps the last four digits of the rounded playing time: 12345.6 seconds give
// Keeper2346.
void ChooseNickname(Player& player)
{
    player.FollowGuide();
    // Following the guide may have opened this popup already.
    if (!player.Sees("UIAccInformationPopup"))
        player.Tap("UIPlayerInformation/Profile");
    player.Tap("UIAccInformationPopup/OpenChangeNickname");
    // A name can be taken, so each try brings another.
    player.Type("UINicknameChangePopup/inputField",
        fmt::format("Keeper{}", std::lround(player.SecondsPlayed()) % 10'000));
    player.Tap("UINicknameChangePopup/Accept");
}

} // namespace

void AddAccountErrands(Errands& errands)
{
    errands.quests[E::QuestClearType::change_nick] = ChooseNickname;
}
