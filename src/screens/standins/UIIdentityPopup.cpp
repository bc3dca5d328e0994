/*
 * Lists the local identities as buttons, and answers the waiting sign-in with the name of the one
 * pressed. Closing without a choice replies with an empty optional, which is how the caller tells
 * a cancel from a name.
 */
#include "screens/standins/UIIdentityPopup.h"

#include "core/ui/Kit.h"
#include "services/signin/LocalIdentity.h"

using namespace ui::nodes;

Node UIIdentityPopup::Layout()
{
    static constexpr std::array Badges{
        E::Rarity::epic, E::Rarity::normal, E::Rarity::legend, E::Rarity::rare};
    // Badges and names are paired by index, so a name added without a badge must stop the build.
    static_assert(Badges.size() == LocalIdentity::Names.size());

    const auto identity = [this](int index) {
        const std::string_view name = LocalIdentity::Names.at(index);
        return Button(theme::CardButton,
            Row({.grow = 1, .gap = theme::Margin},
                Stack({.style = theme::Rarity(Badges.at(index)), .width = 72, .height = 72},
                    Label(name.substr(0, 1), theme::Title)),
                Label(name, theme::Heading).Grow(), Image("UI/arrow_right").Size(32)),
            UI_CLICK(OnClick_Choose, index))
            .As(identities);
    };
    return Dialog(Loc("ui_identity_title"), Label(Loc("ui_identity_desc"), theme::Muted.Centered()),
        Column({.style = theme::Well, .gap = theme::Gap}, Each(Badges.size(), identity)));
}

void UIIdentityPopup::OnClick_Choose(int index)
{
    PlayClickSound();
    // The name is a view, so it is copied into a string that the reply can own.
    Answer(std::string(LocalIdentity::Names.at(index)));
}
