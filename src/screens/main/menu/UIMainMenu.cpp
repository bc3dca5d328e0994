#include "screens/main/menu/UIMainMenu.h"

#include "battle/field/CameraController.h"
#include "battle/fortress/Fortress.h"
#include "battle/hud/UIDealChart.h"
#include "battle/hud/UIStageInformation.h"
#include "battle/managers/FortressManager.h"
#include "core/ui/KeepClear.h"
#include "core/ui/Kit.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/Clock.h"
#include "player/PlayerEvents.h"
#include "player/rules/Utility.h"
#include "screens/main/menu/MenuArt.h"
#include "screens/main/menu/UISceneParentSizeController.h"
#include "widgets/ContentsLock.h"
#include "widgets/RedpointNode.h"

using namespace ui::nodes;

namespace {

using Menu = UIMainMenu::Menu;
using Dot = E::RedNotiType;

struct MenuEntry {
    Destination window;
    std::string name; ///< In its icon's name and its caption's key.
    E::LockType lock;
    std::vector<Dot> dots;
};

/// In the order of `Menu`.
const MenuEntry Entries[] = {
    {Destination::Growth, "growth", E::LockType::common_stat,
        {Dot::atk, Dot::atk_speed, Dot::atk_range, Dot::hp, Dot::def, Dot::crit_chance,
            Dot::crit_dmg}},
    {Destination::Hero, "hero", E::LockType::hero,
        {Dot::CharacterGradeUp, Dot::CharacterLevelUp, Dot::CharacterBreakUp,
            Dot::CharacterOrganization, Dot::HeroEquip, Dot::ArtiLevelUp, Dot::ArtiSummonOne,
            Dot::ArtiSummonMultiple}},
    {Destination::Dungeon, "dungeon", E::LockType::dungeon,
        {Dot::GoldDungeon, Dot::CharExpDungeon, Dot::ArtiDungeon}},
    {Destination::Inventory, "inventory", E::LockType::inventory,
        {Dot::Inventory_Spoil, Dot::Inventory_Hero_Piece}},
    {Destination::Summon, "summon", E::LockType::gacha,
        {Dot::HeroSummon1, Dot::HeroSummon10, Dot::HeroSummon30, Dot::NewPickup,
            Dot::EquipmenetSummonNormal1, Dot::EquipmenetSummonNormal10,
            Dot::EquipmenetSummonNormal30, Dot::EquipmenetSummonRare1, Dot::EquipmenetSummonRare10,
            Dot::EquipmenetSummonRare30}},
    {Destination::Shop, "shop", E::LockType::shop, {Dot::Daily_Week_Free, Dot::Currency_Free}},
};

constexpr float ButtonWidth = 118;
/// Keeps the band's outline off the sides of the screen.
constexpr float Overhang = 6;

const MenuEntry& EntryOf(Menu menu)
{
    return Entries[static_cast<int>(menu)];
}

/// Beside the growth sheet the battle is seen whole, with the range that the heroes share.
void FrameBattle(bool besideSheet)
{
    constexpr float seconds = 0.5f;
    constexpr Vec2 lifted{0, -1};
    CameraController& camera = CameraController::Instance();
    camera.CameraMove(besideSheet ? lifted : camera.GetOriginalPosition(), seconds);
    camera.CameraZoom(!besideSheet, seconds);

    if (Object* zone = FortressManager::Instance().GetFortress().GetShareingAttackZone())
        zone->SetActive(besideSheet);
    if (auto* meter = UIManager::Instance().GetUI<UIDealChart>())
        meter->SetOnOffButtonActive(!besideSheet);
    if (auto* stage = UIManager::Instance().GetUI<UIStageInformation>())
        stage->SetBesideSheet(besideSheet);
    if (!besideSheet) {
        if (auto* view = UIManager::Instance().GetUI<UISceneParentSizeController>())
            view->Activate(false);
    }
}

} // namespace

UIMainMenu* UIMainMenu::Find()
{
    return UIManager::HasInstance() ? UIManager::Instance().GetUI<UIMainMenu>() : nullptr;
}

void UIMainMenu::SetShown(bool shown)
{
    if (UIMainMenu* found = Find())
        found->SetActive(shown);
}

Node UIMainMenu::Layout()
{
    return Row({.style = theme::Band,
                   .height = theme::MenuHeight,
                   .pad = {0, 6, 0, 2},
                   .justify = Justify::Center},
        MenuButton(Menu::Growth, UI_CLICK(OnClick_CommonGrowth)),
        MenuButton(Menu::Hero, UI_CLICK(OnClick_Hero), NewHeroNotice()),
        MenuButton(Menu::Dungeon, UI_CLICK(OnClick_Dungeon)),
        MenuButton(Menu::Inventory, UI_CLICK(OnClick_Inventory)),
        MenuButton(Menu::Summon, UI_CLICK(OnClick_Summon)),
        MenuButton(Menu::Shop, UI_CLICK(OnClick_Shop)))
        .Dock(Anchor::Bottom)
        .Margin({-Overhang, 0, -Overhang, 0})
        .As(band);
}

Node UIMainMenu::MenuButton(Menu entry, ui::Handler onClick, Node extra)
{
    const MenuEntry& about = EntryOf(entry);
    const Node menuFace = Column({.align = Align::Center},
        Stack(Image("Lobby/ui_icon_" + about.name).Size(72), RedPoint(about.dots)),
        Label(Loc("ui_text_menu_" + about.name), theme::Small.Sized(22)));
    const Node closeFace =
        Stack({.style = theme::Red.face, .width = 88, .height = 88, .align = Align::Center},
            Image("UI/close").Size(44));
    const Node button = Button(theme::Bare,
        Stack({.align = Align::Center}, menuFace.As(menuFaces), closeFace.As(closeFaces).Hidden()),
        std::move(onClick));
    return Stack(Locked(about.lock, button.Size(ButtonWidth, 110)), std::move(extra));
}

Node UIMainMenu::NewHeroNotice()
{
    ui::Style plate = theme::Panel;
    plate.rim = theme::color::Accent;
    return Row({.style = plate, .pad = {18, 12}, .gap = 8},
        Stack({.width = 48, .height = 48, .pad = 4}, Image("Lobby/ui_icon_hero").Size(40))
            .As(rarityBG),
        Label(notiText, theme::Value).Grow(),
        Image("UI/arrow_down").Size(30).At(Anchor::Bottom, {0, 20}))
        .Width(290)
        .Outside(Anchor::Top, {0, -14})
        .Animated(Motion::Bob)
        .Floating()
        .Untouchable()
        .Hidden()
        .As(heroNotiGO);
}

void UIMainMenu::Awake()
{
    BaseUI::Awake();
    // Once the battle's own art is made.
    constexpr double AskAfterSeconds = 2;
    askAt = Clock::Current().RealTime() + AskAfterSeconds;
    PlayerEvents::Instance().newHeroObtained.Subscribe(
        this, [this](E::Rarity rarity) { SetActivateNewHeroNoti(true, rarity); });
}

void UIMainMenu::LateUpdate()
{
    // Opaque across the canvas, the menu hides the battle under it, which need not be drawn. Its
    // outline's edges are soft for half a pixel, and where the outline meets the fill, lying
    // between pixels as the menu moves, a little of what is under it shows: the battle stays
    // drawn a unit past the outline. While the menu fades or lies elsewhere, all of it is drawn.
    const Rect shown = band->CanvasRect();
    const bool hides = band->CanvasAlpha() >= 1 && shown.x <= 0 &&
        shown.Right() >= CanvasSize::Width && shown.Bottom() >= CanvasSize::Height;
    const float hidden = shown.y + band->GetBox().style.outline + 1;
    WorldView::Current().CoverBelow(*this, hides ? hidden : CanvasSize::Height);
    // A window may close without the menu, as Escape closes it.
    if (menu != Menu::None && !Route::To(EntryOf(menu).window).Find()) {
        menu = Menu::None;
        ShowOpenMenu(menu);
    }
    // Under a popup it keeps the place it had over the battle and the windows, since what the
    // popup hides is in sight again as it closes; then it looks at once.
    const bool wasUnderPopup = std::exchange(isNoticeUnderPopup, IsUnderPopup());
    constexpr double LookAgainSeconds = 1;
    if (heroNotiGO->IsActiveSelf() && !isNoticeUnderPopup &&
        (wasUnderPopup || Clock::Current().RealTime() - noticePlacedAt >= LookAgainSeconds))
        PlaceNewHeroNotice();
}

void UIMainMenu::PaintOver(Painter& painter) const
{
    BaseUI::PaintOver(painter);
    // A window's first frame is held back until its art is made, and its banners take the
    // workers tens of milliseconds each: they are made beforehand, in the time that the workers
    // have left over once the battle's own art is made. What the battle is having made at another
    // scale, such as a hero's parts, is asked for again a little later.
    constexpr double AskAgainSeconds = 1;
    const double now = Clock::Current().RealTime();
    if (now < askAt || (artToAsk && artToAsk->empty() && figuresToAsk.empty()))
        return;
    askAt = now + AskAgainSeconds;
    if (!artToAsk) {
        artToAsk = MenuArt::FirstPictures();
        figuresToAsk = MenuArt::PartyFigures();
    }
    std::erase_if(*artToAsk, [&](Sprite picture) { return painter.PrepareSprite(picture); });
    std::erase_if(figuresToAsk, [&](const std::string& figure) {
        return painter.PrepareFigure(FigurePlayer(figure), MenuArt::PartyScale);
    });
}

bool UIMainMenu::IsUnderPopup()
{
    ui::Canvas& canvas = UIManager::GetCanvas();
    const ui::Widget* above[] = {&canvas.GetLayer(ui::Layer::BelowPopups),
        &canvas.GetLayer(ui::Layer::Popups), &canvas.GetLayer(ui::Layer::Fade)};
    return std::ranges::any_of(
        UIManager::Instance().GetPopupContainer().GetAllPopup(), [&](const Ref<BasePopup>& popup) {
            return popup && popup->isModal && popup->IsActive() &&
                std::ranges::count(above, popup->Parent()) > 0;
        });
}

void UIMainMenu::Press(Destination window)
{
    const auto* entry = std::ranges::find(Entries, window, &MenuEntry::window);
    if (entry != std::end(Entries))
        Action(static_cast<Menu>(entry - std::begin(Entries)));
}

void UIMainMenu::Action(Menu menuType)
{
    if (!CheckPopupOpen())
        return;
    AllPopupClose(true);
    menu = menuType == menu ? Menu::None : menuType;
    if (menu != Menu::None)
        Route::To(EntryOf(menu).window).Open();
    if (auto* meter = UIManager::Instance().GetUI<UIDealChart>(); meter && menuType == Menu::Growth)
        meter->CloseShowSidePopup();
    ShowOpenMenu(menu);
    PlayClickSound();
}

bool UIMainMenu::CheckPopupOpen()
{
    const Route heroWindow = Route::To(Destination::Hero);
    if (!heroWindow.HasUnsavedChanges())
        return true;
    heroWindow.Find()->Close();
    return false;
}

void UIMainMenu::AllPopupClose(bool isAction)
{
    if (!CheckPopupOpen())
        return;
    const std::vector<Ref<BasePopup>> popups =
        UIManager::Instance().GetPopupContainer().GetAllPopup();
    for (const Ref<BasePopup>& popup : popups | std::views::reverse) {
        if (popup && !popup->IsClosing())
            popup->Close();
    }
    if (!isAction)
        menu = Menu::None;
    ShowOpenMenu(Menu::None);
}

void UIMainMenu::ShowOpenMenu(Menu open)
{
    for (int i = 0; i < menuFaces.Count(); ++i) {
        const bool isOpen = i == static_cast<int>(open);
        menuFaces[i]->SetActive(!isOpen);
        closeFaces[i]->SetActive(isOpen);
        if (isOpen)
            closeFaces[i]->PopIn();
    }
    FrameBattle(open == Menu::Growth);
}

void UIMainMenu::SetActivateNewHeroNoti(bool enable, E::Rarity rarity)
{
    if (rarity < E::Rarity::legend && heroNotiGO->IsActiveSelf())
        return;
    if (enable) {
        rarityBG->SetStyle(theme::Rarity(rarity));
        notiText->SetText(Loc(Format("ui_text_new_{0}_hero_tutorial_noti", E::ToString(rarity))));
        notiText->SetColor(Utility::GetRarityColor(rarity));
    }
    if (enable == heroNotiGO->IsActiveSelf())
        return;
    heroNotiGO->SetActive(enable);
    if (enable)
        PlaceNewHeroNotice();
}

void UIMainMenu::PlaceNewHeroNotice()
{
    // It keeps off the heroes' cards and the rest of the HUD, whatever has opened or closed over
    // them since it was placed.
    constexpr Vec2 bob{0, 6}; // it bobs as far above its place as below it
    heroNotiGO->SetOffset(ClearOffset(*heroNotiGO, bob, 2 * bob.y) - bob);
    noticePlacedAt = Clock::Current().RealTime();
}
