/*
 * Lays out a column of shortcuts to other screens, and a grid of more that folds out of its first
 * button. Shortcut entries drive both: ColumnButton or PanelButton turns one into a widget with
 * its route, lock, red dots and tutorial pointer. The toggle, a shortcut in the panel and a touch
 * elsewhere all end in ShowPanel, which keeps the panel and the toggle's picture in step. Whether
 * the panel is open is read from its own active flag, so nothing else has to be kept in line with
 * it.
 */
#include "screens/main/menu/UIOption.h"

#include "core/ui/Kit.h"
#include "engine/platform/InputEvent.h"
#include "screens/main/menu/DracoPackage.h"
#include "screens/main/menu/SideButton.h"
#include "screens/main/menu/UINewAttendance.h"
#include "screens/navigation/Routes.h"
#include "widgets/ContentsLock.h"
#include "widgets/RedpointNode.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;

namespace {

using Dot = E::RedNotiType;
using Lock = E::LockType;
using Step = E::TutorialNavigationType;

struct Shortcut {
    const char* name; ///< For scripts.
    Destination destination;
    // In the panel, "quest" gives the sprite Lobby/ui_icon_quest and the caption key
    // ui_text_menu_quest, so a new entry there needs both.
    std::string icon; ///< Also in its caption's key.
    Lock lock = Lock::none;
    std::vector<Dot> dots{};
    UITutorial::Steps steps{};
};

const Shortcut Mail{"Mail", Destination::Mail, "mail", Lock::mail, {Dot::Post}};
const Shortcut Buffs{
    "AdsBuff", Destination::AdsBuff, "ads_buff", Lock::ads_buff, {Dot::AdsBuff}, {Step::ads_buff}};
const Shortcut Figures{"Figure", Destination::Figure, "figure", Lock::figure,
    {Dot::Figure_Stage, Dot::Figure_Growth, Dot::Figrue_Dungeon}};

// Their order here is their order in the panel's grid, three to a row: seven entries fill two rows
// and start a third. FoldedDots reads the same table, so a dot added to an entry reaches the
// toggle too.
const Shortcut FoldedShortcuts[] = {
    {"Quest", Destination::Quest, "quest", Lock::quest, {Dot::DailyQuest, Dot::RepeatQuest},
        {Step::quest}},
    {"DailyAttendance", Destination::DailyAttendance, "calendar", Lock::daily_attendance,
        {Dot::DailyAttendance}, {Step::daily_attendance}},
    {"Ranking", Destination::Ranking, "ranking", Lock::ranking, {Dot::StageRankingReward},
        {Step::Ranking}},
    {"IdleReport", Destination::IdleReport, "offline"},
    {"PowerSaving", Destination::PowerSaving, "power_saving"},
    {"Help", Destination::Help, "info"},
    {"Options", Destination::Options, "options"},
};

Node ColumnButton(const Shortcut& shortcut)
{
    const Route route = Route::To(shortcut.destination);
    // Copies the route, since the handler runs after this function has returned.
    const auto open = [route] {
        PlayClickSound();
        route.Open();
    };
    return ShownOnceOpen(shortcut.lock,
        SideButton(shortcut.icon, {shortcut.name, open})
            .Children({RedPoint(shortcut.dots), TutorialPointer(shortcut.steps)}));
}

Node PanelButton(const Shortcut& shortcut, UIOption& menu)
{
    const Route route = Route::To(shortcut.destination);
    // The menu can be held by reference because the button sits in the panel that this same menu
    // lays out.
    const auto open = [route, &menu] {
        PlayClickSound();
        // In this order, so that the screen's report still finds the tutorial's pointer.
        route.Open();
        menu.Close();
    };
    const Node face =
        Column({.gap = 2, .align = Align::Center}, Image("Lobby/ui_icon_" + shortcut.icon).Size(60),
            Label(Loc("ui_text_menu_" + shortcut.icon), theme::Small));
    return Locked(shortcut.lock,
        Button(theme::CardButton, face, {shortcut.name, open})
            .Size(128, 112)
            .Pad(4)
            .Children({RedPoint(shortcut.dots), TutorialPointer(shortcut.steps)}));
}

// Joins the dots of the folded shortcuts, so that the toggle can show what waits inside the closed
// panel. With the present table that is DailyQuest, RepeatQuest, DailyAttendance and
// StageRankingReward; entries without dots add nothing.
std::vector<Dot> FoldedDots()
{
    std::vector<Dot> dots;
    for (const Shortcut& shortcut : FoldedShortcuts)
        dots.insert(dots.end(), shortcut.dots.begin(), shortcut.dots.end());
    return dots;
}

} // namespace

Node UIOption::Layout()
{
    const Node toggle = Button(menuButton, theme::GlassButton,
        Image(optionImage, "Lobby/ui_icon_menu").Size(50), UI_CLICK(OnClick_OntionOpenClose));
    return Column({.gap = 10, .align = Align::Center},
        toggle.Size(SideButtonSide)
            .Pad(0)
            .Children({RedPoint(FoldedDots()), TutorialPointer({Step::Menu})}),
        ColumnButton(Mail), ColumnButton(Buffs), ColumnButton(Figures), Embed<UINewAttendance>(),
        Embed<DracoPackage>(), Panel())
        .Width(SideButtonSide)
        .At(Anchor::TopRight, {-SideColumnInset, theme::PlayerBarHeight});
}

Node UIOption::Panel()
{
    constexpr int columns = 3;
    constexpr float width = 436;
    // Its top right corner is pinned one gap to the left of the column. It starts hidden, so the
    // first click on the toggle opens it.
    return Grid(columns, {.style = theme::Panel, .width = width, .pad = 16, .gap = 10},
        Each(static_cast<int>(std::size(FoldedShortcuts)),
            [this](int i) { return PanelButton(FoldedShortcuts[i], *this); }))
        .At(Anchor::TopRight, {-SideButtonSide - theme::Gap, 0})
        .Pivot(Anchor::TopRight)
        .Hidden()
        .As(optionBG);
}

void UIOption::Awake()
{
    BaseUI::Awake();
    // Listens to the whole canvas, because the touch that folds the panel away may land outside
    // this menu's own widgets.
    UIManager::GetCanvas().onInput.Subscribe(this, &UIOption::OnInput);
}

void UIOption::OnClick_OntionOpenClose()
{
    PlayClickSound();
    ShowPanel(!optionBG->IsActiveSelf());
}

void UIOption::ShowPanel(bool shown)
{
    optionBG->SetActive(shown);
    optionImage->SetSprite(shown ? "UI/close" : "Lobby/ui_icon_menu");
    if (shown) {
        GetObject().SetAsLastSibling();
        optionBG->PopIn();
    }
}

void UIOption::OnInput(const InputEvent& event)
{
    // Only the press counts, and with the panel hidden there is nothing to fold away.
    if (event.type != InputEvent::Type::PointerDown || !optionBG->IsActiveSelf())
        return;
    // The toggle is spared as well as the panel. If a press on it closed the panel here, the click
    // that follows would find it closed and open it again.
    if (!optionBG->CanvasRect().Contains(event.position) &&
        !menuButton->CanvasRect().Contains(event.position))
        Close();
}
