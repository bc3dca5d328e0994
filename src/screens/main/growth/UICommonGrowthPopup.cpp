/*
 * Shows seven stat rows, a combat power figure and buttons for how many levels one step buys. The
 * chosen multiple lives in `LocalCache`, where the rows read it through `GetMultipleValue`, so it
 * must be stored before they refresh. Currency changes redraw the rows, while `Refresh` only
 * renews the combat power and is called by a row when a press ends. The sheet also keeps the rows'
 * tap counts apart, and syncs with the server when it closes.
 */
#include "screens/main/growth/UICommonGrowthPopup.h"

#include "battle/managers/FortressManager.h"
#include "battle/managers/InGameManager.h"
#include "core/system/LocalCache.h"
#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "player/PlayerEvents.h"
#include "player/notices/RedNotiManager.h"
#include "screens/main/growth/UICommonStatItem.h"
#include "screens/main/guide/UIQuest.h"
#include "screens/main/menu/UIMainMenu.h"
#include "screens/main/menu/UISceneParentSizeController.h"
#include "server/BackendManager.h"

using namespace ui::nodes;

namespace {

constexpr float SheetHeight = 560;
constexpr int StatCount = 7;
// The buttons are made in this order and `SetMultipleValue` matches them by index, so the table is
// the one place to change a multiple.
constexpr int Multiples[] = {1, 10, 30};

E::StatType StatInSlot(int slot)
{
    // Slots count from 0 and the settings from 1: slot 0 reads `common_stat_slot_1` and slot 6
    // reads `common_stat_slot_7`. Each setting must hold the name of an `E::StatType`.
    return E::Parse<E::StatType>(
        Utility::GetGlobalSetting(Format("common_stat_slot_{0}", slot + 1)));
}

} // namespace

void UICommonGrowthPopup::Open()
{
    UIManager::Open<UICommonGrowthPopup>(false);
}

Node UICommonGrowthPopup::Layout()
{
    // It lies over the quest banner, which rides on top of the sheet, or of the boss's row.
    constexpr float margin = UISceneParentSizeController::BannerMargin;
    constexpr float right = UISceneParentSizeController::SheetBannerMargin;
    // An empty button that only catches taps, with the banner's own size. Its offset here is the
    // starting place, and `Initialize` moves it along with the banner.
    const Node overBanner =
        Button(guideButton, theme::Bare, Node{}, UI_CLICK(OnClick_GuideQuest))
            .Size(UIQuest::BannerSize.x, UIQuest::BannerSize.y)
            .At(Anchor::BottomRight, {-right, -theme::MenuHeight - SheetHeight - margin});
    const Node rows =
        Each(StatCount, [this](int slot) { return Embed(itemList, this, StatInSlot(slot)); });
    return Stack(Sheet(SheetHeight, Heading(), Scroll({.gap = 8}, rows).As(contents)), overBanner);
}

Node UICommonGrowthPopup::Heading()
{
    return Row({.gap = 8}, Label(Loc("ui_text_menu_growth"), theme::Title),
        Image("Lobby/ui_icon_combat_power").Size(36).Margin({12, 0, 0, 0}),
        Label(combatPowerText, theme::Accent).Grow(),
        Each(static_cast<int>(std::size(Multiples)), [this](int i) {
            const int multiple = Multiples[i];
            return Button(
                theme::Blue.Small(), Format("x{0}", multiple), UI_CLICK(OnClick_Multiple, multiple))
                .Size(88, 56)
                .As(multipleButtons);
        }));
}

void UICommonGrowthPopup::Initialize()
{
    // The subscription comes before `Activate`, so a move of the banner caused by the sheet
    // opening also reaches the button.
    if (auto* view = UIManager::Instance().GetUI<UISceneParentSizeController>()) {
        view->bannerMoved.SubscribeOnce(
            this, [this](float foot) { guideButton->EditBox().pin->offset.y = -foot; });
        view->Activate(true, SheetHeight);
    }
    // Null matches no row, so scrolling makes every row forget its taps.
    contents->onScroll.Subscribe(this, [this] { PressStatButton(nullptr); });
    PlayerEvents::Instance().currencyChanged.Subscribe(this, &UICommonGrowthPopup::RefreshRows);
    // Stores the value it has just read. The call is made for its other effects, which are to mark
    // the right button and fill the rows for the first time.
    SetMultipleValue(GetMultipleValue());
    Refresh();
}

void UICommonGrowthPopup::Close()
{
    // Keeps a repeated call from syncing twice.
    if (IsClosing())
        return;
    BasePopup::Close();
    BackendManager::Instance().Sync();
}

void UICommonGrowthPopup::OnClick_Close()
{
    PlayClickSound();
    // Closes through the menu, together with the other popups, and not by calling `Close` on this
    // sheet alone.
    if (UIMainMenu* menu = UIMainMenu::Find())
        menu->AllPopupClose(false);
    InGameManager::Instance().OpenCombatPowerUp();
}

int UICommonGrowthPopup::GetMultipleValue() const
{
    return LocalCache::Instance().commonGrowthMultipleValue;
}

void UICommonGrowthPopup::SetMultipleValue(int value)
{
    LocalCache::Instance().commonGrowthMultipleValue = value;
    // Exactly the button whose multiple equals the value is switched on: 10 gives off, on, off. A
    // value outside the table would leave all of them off.
    for (int i = 0; i < multipleButtons.Count(); ++i)
        multipleButtons[i]->SetState(Multiples[i] == value);
    RefreshRows();
}

void UICommonGrowthPopup::Refresh()
{
    // `UpdateCombatPower` supplies the figure, so the label is only as fresh as the last call of
    // this method. The rows are left alone.
    combatPowerText->SetText(
        ExtensionContainer::ToShortString(FortressManager::Instance().UpdateCombatPower()));
}

void UICommonGrowthPopup::RefreshRows()
{
    // Each currency change and each change of multiple comes through here, so the growth notice is
    // checked along with the rows.
    RedNotiManager::Instance().CheckCommonGrowth();
    for (const Ref<UICommonStatItem>& row : itemList)
        row->Refresh();
}

void UICommonGrowthPopup::PressStatButton(const UICommonStatItem* pressed)
{
    // Makes the count in each row one of taps in a row on that stat: a step bought elsewhere
    // breaks the run.
    for (const Ref<UICommonStatItem>& row : itemList) {
        if (row.Get() != pressed)
            row->ForgetTaps();
    }
}

void UICommonGrowthPopup::OnClick_Multiple(int value)
{
    PlayClickSound();
    SetMultipleValue(value);
}

void UICommonGrowthPopup::OnClick_GuideQuest()
{
    // Passes the tap on to the quest banner underneath, and does nothing if there is none.
    if (auto* banner = UIManager::Instance().GetUI<UIQuest>())
        banner->OnClick_Reward(true);
}
