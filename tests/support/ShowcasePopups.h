/*
 * Lays out sample popups whose texts and numbers are fixed or computed from a row index, so they
 * need no player records. A `Layout` passes the class's fields into its nodes, and `Initialize` or
 * `Show` then fills the widgets through those fields. Lists are given a count and a callback that
 * shows one index in one row or card. Clicks come back through a callback, a signal or a list of
 * recorded names, where a test can observe them.
 */
#pragma once

#include "core/ui/Kit.h"
#include "core/ui/UIDropDown.h"
#include "core/ui/UISlideButton.h"

/// Popups that show every widget of the kit, for its tests and as examples.
namespace showcase {

using namespace ui::nodes;

// One line of `GrowthSheet`. It knows nothing of the sheet: whoever fills the row sets `onLevelUp`
// as well.
class StatRow : public ui::View {
public:
    void Show(int index)
    {
        constexpr std::array stats{"atk", "hp", "def", "atk_speed"};
        // Index 6 gives 6 % 4 = 2 and so the icon of "def". The index must not be negative, since
        // a negative remainder would become a huge array position.
        icon->SetSprite(Format("Growth/ui_icon_{0}", stats[static_cast<std::size_t>(index % 4)]));
        nameText->SetText(Format("공격력 {0}", index));
        // Index 3 alone gets false, which puts both button states into one list.
        levelUpButton->SetState(index != 3);
    }

    // May be empty, in which case a click does nothing.
    std::function<void()> onLevelUp;

protected:
    Node Layout() override
    {
        // The price is built first as a node of its own and then passed to the button as its
        // content, in the place where other buttons take a plain caption.
        const Node price = Column({.align = Align::Center}, Label("강화", theme::Value),
            Row({.gap = 4}, Image("UI/star").Size(24), Label("4.10B", theme::Small)));
        return Row({.style = theme::Well, .gap = 16}, IconTile(icon),
            Column({.grow = 1},
                Row({.gap = 16}, Label(nameText, theme::Heading), Label("Lv.128", theme::Accent)),
                Label("1.28A", theme::Gain.Sized(28))),
            Button(levelUpButton, theme::Yellow, price, UI_CLICK(OnClick_LevelUp))
                .Width(196)
                .Children({RedDot()}));
    }

private:
    void OnClick_LevelUp()
    {
        // Calls a copy, because the handler may refill the list and thereby assign a new function
        // to `onLevelUp` while the old one is still running.
        if (const auto action = onLevelUp)
            action();
    }

    UI_FIELD(ui::Image, icon);
    UI_FIELD(ui::Label, nameText);
    UI_FIELD(ui::Button, levelUpButton);
};

// A scrolling sheet that turns the clicks of its rows into one signal carrying the row's index.
class GrowthSheet : public BasePopup {
public:
    void Initialize() override { SetCount(200); }

    void SetCount(int count)
    {
        // The handler is set together with the content, so a row that is filled again reports its
        // new index. `index` is captured by value because the handler runs long after this
        // callback has returned; `this` is captured too, so the sheet must outlive its rows'
        // handlers.
        rows->SetItems<StatRow>(static_cast<std::size_t>(count), [this](StatRow& row, int index) {
            row.Show(index);
            row.onLevelUp = [this, index] { onLevelUp.Emit(index); };
        });
    }

    // Carries the index of the clicked row, counted from 0.
    Signal<int> onLevelUp;
    UI_FIELD(ui::List, rows);

protected:
    Node Layout() override
    {
        return Sheet(560,
            Row({.gap = 8}, Label("성장", theme::Title).Grow(),
                Each(3,
                    [](int i) {
                        // The three captions are x1, x11 and x21, from i * 10 + 1. Only the first
                        // is blue, as if it were the chosen one; the buttons have no click
                        // handler.
                        const ui::ButtonStyle& style = i == 0 ? theme::Blue : theme::Gray;
                        return Button(style.Small(), Format("x{0}", i * 10 + 1)).Width(90);
                    })),
            List(rows, {.gap = 8}, EmptyNotice("Nothing to raise yet.").Named("empty")));
    }
};

// A card whose look depends on its index alone, so showing the same index again gives the same
// card.
class HeroCard : public ui::View {
public:
    void Show(int index)
    {
        // Counts down through four rarities and starts again: indices 0 to 3 give 3, 2, 1, 0, and
        // index 5 gives 2.
        tile->SetStyle(theme::Rarity(static_cast<E::Rarity>(3 - index % 4)));
        figure->SetFigure(index % 2 ? "Hero_Pip" : "Hero_Lark");
        // The fill and the caption must agree: index 3 gives 3 / 4 = 0.75 and "15/20". The cast
        // comes before the division, which would otherwise drop the fraction.
        pieces->SetValue(static_cast<float>(index % 5) / 4);
        pieces->SetText(Format("{0}/20", index % 5 * 5));
    }

protected:
    Node Layout() override
    {
        // `tile` is bound to the stack inside the button, not to the button, so `Show` recolours
        // the card's face while the bar below keeps its own style.
        return Column({.gap = 6},
            Button(theme::Bare,
                Stack({.height = 156}, Actor(figure),
                    Label("Lv.60", theme::Small).At(Anchor::TopLeft, {10, 8}), RedDot())
                    .As(tile)),
            Bar(pieces, theme::BlueBar).Height(26));
    }

private:
    UI_FIELD(ui::Widget, tile);
    UI_FIELD(ui::FigureView, figure);
    UI_FIELD(ui::Bar, pieces);
};

// A tab page of 30 cards, used for each tab of `PartyWindow`.
class HeroPage : public Page {
public:
    void Initialize() override
    {
        // Counts the runs of `Initialize`, so a test can tell a page that was built again from one
        // that was merely shown again.
        ++builds;
        cards->SetItems<HeroCard>(30, [](HeroCard& card, int index) { card.Show(index); });
    }

    int builds = 0;

protected:
    Node Layout() override { return List(cards, {.pad = {0, 6}, .gap = 14}).Columns(4); }

private:
    UI_FIELD(ui::List, cards);
};

// A full page with a fixed head above three tabs.
class PartyWindow : public BasePopup {
public:
    // The head's label is laid out without a text and handed to the tab group here, so the layout
    // must have bound both fields by now.
    void Initialize() override { tabGroup->title = titleText; }

    UI_FIELD(UITabGroup, tabGroup);
    UI_ARRAY(HeroPage, pages);

protected:
    // `pages` is embedded once per tab. The calls stand in a braced list, which C++ evaluates from
    // left to right, so they run in the order of the tabs.
    Node Layout() override
    {
        return FullPage(
            PageHead(Row(Label(titleText, theme::Title).Grow(), Label("184.52A", theme::Accent)),
                Row({.height = 170},
                    Each(6,
                        [](int i) { return Actor(i % 2 ? "Hero_Mittens" : "Hero_Pip").Grow(); })),
                Row({.gap = 8},
                    Each(
                        4, [](int i) { return Button(theme::Gray.Small(), Format("{0}", i + 1)); }),
                    Spacer(), Button(theme::Green, "Auto"), Button(theme::Yellow, "Save"))),
            PageBody(Tabs(tabGroup,
                {{"Heroes", Embed(pages)}, {"Party", Embed(pages), RedDot()},
                    {"Artifacts", Embed(pages)}})));
    }

private:
    UI_FIELD(ui::Label, titleText);
};

// Puts the input widgets into one dialog. Most of them report to `Note`, so a test can compare
// `events` with what it did; the music switch keeps its state in the widget instead.
class ControlsDialog : public BasePopup {
public:
    // Starts the switch at code 1, so the first click takes it to 0.
    void Initialize() override { music->Initialize(1); }

    // Grows in the order of the inputs and is not cleared here. Choosing the second language, for
    // example, adds "language 1" if the list counts from 0.
    std::vector<std::string> events;
    UI_FIELD(UISlideButton, music);
    UI_FIELD(ui::Slider, volume);
    UI_FIELD(ui::CheckBox, repeat);
    UI_FIELD(UIDropDown, language);
    UI_FIELD(ui::TextInput, nickname);
    UI_FIELD(ui::Button, oddsButton);

protected:
    Node Layout() override
    {
        return Dialog("Options", ValueRow("Music", Switch(music, UI_CLICK(OnClick_Music))),
            ValueRow("Volume", Slider(volume, UI_CLICK(Note, "volume")).Width(340)),
            ValueRow("Language",
                DropDown(language, {"English", "한국어"},
                    [this](int index) { Note(Format("language {0}", index)); })),
            TextInput(nickname, "Your name", UI_CLICK(Note, "edited")),
            Row({.gap = 12}, CheckBox(repeat, "Repeat", UI_CLICK(Note, "repeat")), Spacer(),
                Badge("NEW"), IconButton(theme::Blue, "UI/plus", {}),
                IconButton(theme::GlassButton, "UI/info", {})),
            Accordion(oddsButton, Label("Odds", theme::Heading),
                Label("A <color=#ffd83a>legend</color> answers one call in a hundred, and more "
                      "often as the lantern grows brighter.",
                    theme::Body)
                    .Named("odds")),
            Divider(), Wrap({.gap = 4, .justify = Justify::Center}, Marks()),
            Bar(theme::GreenBar, 0.7f),
            Row({.gap = 8}, Button(theme::Red, "Leave").Grow(),
                Button(theme::Purple, "Break").Grow(),
                Button(theme::Orange, "A caption that is far too long").Grow()));
    }

private:
    static Node Marks()
    {
        std::vector<Node> marks;
        for (const char* name : {"close", "check", "minus", "arrow_left", "rise", "fall", "becomes",
                 "lock", "unlock", "help", "warning", "clock", "sort", "refresh", "search", "star",
                 "star_empty", "sparkle", "hand", "spinner", "rays", "tail"})
            marks.push_back(Image(Format("UI/{0}", name)).Size(48));
        // Joins the images into one node, since their number comes from a loop and `Wrap` takes
        // its content as nodes.
        return Node::Many(marks);
    }

    // Flips between the two codes: 1 - 1 = 0 and 1 - 0 = 1. Any other code would leave that pair.
    void OnClick_Music() { music->OnClick_Activate(1 - music->GetTabCode()); }
    void Note(std::string event) { events.push_back(std::move(event)); }
};

// Has no fields, as nothing in it changes after the layout.
class Hint : public BasePopup {
protected:
    Node Layout() override
    {
        return Tooltip(Row({.gap = 16}, IconTile("UI/star"),
            Column(Label("Star dust", theme::Heading),
                Label("Falls from the lantern on clear nights, and makes heroes stronger.",
                    theme::Muted))));
    }
};

} // namespace showcase
