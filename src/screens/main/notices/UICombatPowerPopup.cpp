/*
 * Raises a toast with the total combat power and the size and direction of its change, then fades
 * it out and closes it. Open hands the signed change to the new popup, Layout takes the arrow and
 * colour from its sign, and Initialize fills in the figures, places the toast and starts the fade.
 */
#include "screens/main/notices/UICombatPowerPopup.h"

#include "core/ui/KeepClear.h"
#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"

using namespace ui::nodes;

namespace {

constexpr float HoldSeconds = 0.6f;
constexpr float FadeSeconds = 1;
constexpr Color UpColor = Color::Hex(0x79f779);
constexpr Color DownColor = Color::Hex(0xe85237);

} // namespace

void UICombatPowerPopup::Open(const BigInt& change)
{
    if (!change.IsZero())
        UIManager::Instance().CreatePopupLastSibling<UICombatPowerPopup>(true, change);
}

Node UICombatPowerPopup::Layout()
{
    // Open lets no zero through, so whatever is not above zero is a fall.
    const bool isUp = change > 0;
    return Row({.style = theme::Toast,
                   .width = 440,
                   .pad = {24, 12},
                   .gap = 10,
                   .justify = Justify::Center},
        Image("Lobby/ui_icon_combat_power").Size(52), Label(combatPowerText, theme::Title),
        Image(isUp ? "Growth/ui_icon_growth_up" : "Growth/ui_icon_growth_down").Size(32),
        Label(updownText, theme::Heading.Colored(isUp ? UpColor : DownColor)))
        .At(Anchor::Center, {0, -194})
        .Floating()
        .As(bg);
}

void UICombatPowerPopup::Initialize()
{
    using ExtensionContainer::ToShortString;
    combatPowerText->SetText(
        ToShortString(PlayerUtil::GetPlayerInformation().GetTotalCombatPower()));
    // The sign is dropped because the arrow and colour carry it: -500 is shown by its size, 500,
    // beside the down arrow.
    updownText->SetText(ToShortString(change.Abs()));
    combatPowerText->Punch();
    // Toasts of the power keep clear of everything but each other, so a run of level-ups shows
    // its newest figure over the last one, which fades out under it.
    bg->SetOffset(ClearOffset(*bg, {}));
    KeepClear(*bg);
    // Holds for 0.6 seconds and fades for 1, so Close comes about 1.6 seconds after this.
    bg->FadeTo(0, FadeSeconds).SetDelay(HoldSeconds).SetEase(Ease::InQuad).OnComplete([this] {
        Close();
    });
}
