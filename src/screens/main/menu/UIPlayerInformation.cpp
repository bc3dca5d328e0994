/*
 * Builds the top bar and keeps it up to date from the player's records. Three signals drive it
 * after Awake: currency changes go to Refresh, profile changes to AccRefresh and the clock's
 * seconds to AdsBuffRefresh, while Initialize runs all three for the first fill. They write
 * straight into the widgets that Layout binds, so it has to come first. Buff icons are found by
 * position alone, so BuffIcons and AdsBuffRefresh must walk the buff types in the same order.
 */
#include "screens/main/menu/UIPlayerInformation.h"

#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/Profile.h"
#include "player/rules/Utility.h"
#include "screens/navigation/Routes.h"
#include "server/time/UTCTimer.h"
#include "widgets/ContentsLock.h"
#include "widgets/HeroPortrait.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;

namespace {

constexpr float PortraitSide = 80;
constexpr float BuffIconSide = 30;

// The icon is anchored to the pill's left end, and the left padding of 50 leaves it room beside
// the amount.
Node Counter(const ui::Slot<ui::Image>& icon, std::string_view sprite,
    const ui::Slot<ui::Label>& amount, float width)
{
    return Row({.style = theme::Pill, .width = width, .height = 46, .pad = {50, 0, 14, 0}},
        Image(icon, sprite).Size(52).At(Anchor::Left, {-4, 0}),
        Label(amount, theme::Value.Right()).Grow());
}

} // namespace

Node UIPlayerInformation::Layout()
{
    return Row({.pad = {14, 14, 14, 0}, .gap = 14}, ProfileButton(), Spacer(),
        Counter(goldAttractor, "Goods/ui_icon_gold", goldText, 164),
        Counter(diaAttractor, "Goods/ui_icon_dia", diaText, 152))
        .Dock(Anchor::Top)
        .As(bar);
}

Node UIPlayerInformation::ProfileButton()
{
    const Node plate = Column({.style = theme::Glass,
                                  .width = 270,
                                  .height = 66,
                                  .pad = {30, 4, 14, 6},
                                  .gap = 2,
                                  .justify = Justify::Center},
        Label(nickNameText, theme::Small.Sized(22).Left().Literal()),
        Row({.gap = 8}, Label(levelText, theme::Accent.Sized(20)),
            Bar(expFill, theme::BlueBar).Height(16).Grow()));
    // The plate begins at 80 - 20 = 60, so its left end lies under the portrait. Its own padding
    // of 30 then starts the text at 90, past the portrait's 80.
    return Button(theme::Bare,
        Row({.pad = {PortraitSide - 20, 0, 0, 0}}, plate,
            Embed(portrait, PortraitSide).At(Anchor::Left)),
        UI_CLICK(OnClick_Profile))
        .Height(PortraitSide)
        .Children({BuffIcons(), TutorialPointer({E::TutorialNavigationType::profile})});
}

Node UIPlayerInformation::BuffIcons()
{
    // Each icon made here takes the next place in adsBuffImages, so the order of the calls fixes
    // the slots.
    const auto icon = [this](const std::string& name) {
        return Image("AdsBuff/ui_icon_buff_" + name).Size(BuffIconSide).As(adsBuffImages);
    };
    const std::vector<E::AdsBuffType> types = E::Values<E::AdsBuffType>();
    return Row({.gap = 2},
        Each(static_cast<int>(types.size()),
            [&](int i) { return icon(E::ToString(types[static_cast<std::size_t>(i)])); }),
        icon("bonus"))
        .At(Anchor::TopLeft, {PortraitSide + 6, PortraitSide - 8})
        .Untouchable();
}

void UIPlayerInformation::Awake()
{
    BaseUI::Awake();
    PlayerEvents::Instance().currencyChanged.Subscribe(this, &UIPlayerInformation::Refresh);
    PlayerEvents::Instance().profileChanged.Subscribe(this, &UIPlayerInformation::AccRefresh);
    // Polled on the clock's signal and not on a change of the buffs, so an icon follows IsActive
    // at the next tick.
    UTCTimer::Instance().onSecondsAction.Subscribe(this, &UIPlayerInformation::AdsBuffRefresh);
    Initialize();
}

void UIPlayerInformation::Initialize()
{
    Refresh();
    AdsBuffRefresh();
    AccRefresh();
}

// Level and experience are set here and not in AccRefresh, so a change to either shows once
// currencyChanged is emitted or this is called, and not on profileChanged.
void UIPlayerInformation::Refresh()
{
    const PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    goldText->SetText(ExtensionContainer::ToShortString(wallet.gold));
    diaText->SetText(wallet.dia.ToString());
    levelText->SetText(Loc("text_level_format", PlayerUtil::GetPlayerInformation().account_level));
    expFill->SetValue(Profile::ExpFraction());
}

void UIPlayerInformation::AccRefresh()
{
    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    portrait->ShowHero(player.portrait_character_index);
    nickNameText->SetText(player.nick_name);
}

void UIPlayerInformation::AdsBuffRefresh()
{
    // The clock may tick once more between a sign-out and the title.
    if (!PlayerUtil::IsLoaded())
        return;
    PlayerTrackingInformation& tracking = PlayerUtil::GetPlayerTracking();
    int slot = 0;
    for (const E::AdsBuffType type : E::Values<E::AdsBuffType>())
        adsBuffImages[slot++]->SetActive(tracking.adsBuffDict[type].IsActive());
    // The slot now stands one past the last type, where BuffIcons put the bonus icon: with three
    // types, say, they hold 0 to 2 and the bonus 3.
    adsBuffImages[slot]->SetActive(tracking.bonusBuffLevel > 0);
}

// Ids are compared exactly, so "gold" finds its icon but "Gold" gives null, which the caller has
// to check for.
ui::Widget* UIPlayerInformation::GetAttractor(std::string_view itemId) const
{
    if (itemId == "gold")
        return goldAttractor.Get();
    return itemId == "dia" ? diaAttractor.Get() : nullptr;
}

void UIPlayerInformation::OnClick_Profile()
{
    // The button stays clickable while the profile is locked; the click then explains the lock and
    // does not open the screen.
    if (Utility::ContentsLockCheck(E::LockType::profile))
        ContentsLock::OpenNoti(E::LockType::profile);
    else
        Route::To(Destination::Profile).Open();
}
