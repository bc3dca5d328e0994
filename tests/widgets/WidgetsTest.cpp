/*
 * Checks the game's widgets against real tables and a new player's records. A test shows a node on
 * the HUD layer or opens a popup, changes a record, table row or counter, and reads what is then
 * visible. Taps ask the canvas what lies on top at that point, so a cover such as a lock really
 * does take the touch. Tests that edit a table load it again before they build the widget.
 */
#include "core/resources/PoolManager.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "player/notices/RedNotify.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/Items.h"
#include "support/FreshPlayer.h"
#include "widgets/ContentsLock.h"
#include "widgets/RedpointNode.h"
#include "widgets/UIGradeStars.h"
#include "widgets/UIInventoryItem.h"
#include "widgets/UINeedCurrency.h"
#include "widgets/UINotiPopup.h"
#include "widgets/UIRewardPopup.h"
#include "widgets/UITalk.h"
#include "widgets/WidgetEvents.h"

using namespace ui::nodes;
using Utility::GetItemStruct;

namespace {

using Texts = std::vector<std::string>;

class Widgets : public FreshPlayer {
protected:
    /// Puts the node in the middle of the screen.
    static ui::Widget& Show(const Node& node)
    {
        return UIManager::GetCanvas().GetLayer(ui::Layer::Hud).Add(node.At(Anchor::Center));
    }

    /// Clicks whichever button a touch in the widget's middle would reach.
    static void Tap(ui::Widget& widget)
    {
        // Only the target lookup is real: the click is emitted directly, without pointer events. A
        // target that is missing or is no button makes the cast null, and the tap does nothing.
        ui::Widget* target = UIManager::GetCanvas().TouchTarget(widget.CanvasRect().Center());
        if (auto* button = dynamic_cast<ui::Button*>(target))
            button->onClick.Emit();
    }

    template <class T>
    static std::vector<T*> Visible(ui::Widget& root)
    {
        // The search also returns inactive widgets, so these are removed afterwards. Callers rely
        // on the order when they take the first label or image.
        auto found = root.GetObject().GetComponentsInChildren<T>();
        std::erase_if(found, [](T* widget) { return !widget->IsActive(); });
        return found;
    }

    template <class Popup>
    static Popup* Opened()
    {
        return UIManager::Instance().FindOpenPopup<Popup>();
    }

    // The first visible label of each tile in the open reward popup. The result is empty when no
    // such popup is open, so a comparison with expected amounts fails instead of crashing.
    static Texts RewardAmounts()
    {
        Texts amounts;
        if (auto* popup = Opened<UIRewardPopup>()) {
            for (ItemTile* tile : Visible<ItemTile>(*popup))
                amounts.push_back(Visible<ui::Label>(*tile).at(0)->GetText());
        }
        return amounts;
    }
};

TEST_F(Widgets, ALockTakesTheTouchAndSaysWhatOpensIt)
{
    // The new account is one level short of 2, so the single level up below opens the shop.
    tables.Set(E::Chart::Content_open, "shop", R"({"guide_quest_lv": 2})").Load();
    int entered = 0;
    ui::Widget& lock =
        Show(Locked(E::LockType::shop, Button(theme::Yellow, "Shop", [&] { ++entered; })));
    Tap(lock);
    EXPECT_EQ(entered, 0);
    ASSERT_TRUE(Opened<UINotiPopup>());
    EXPECT_EQ(Opened<UINotiPopup>()->GetNotiText(), Utility::ToText("ui_text_goto_guide_lock", 2));

    // The widget is not shown again: the lock already on the screen has to give way, and the same
    // tap then reaches the button beneath.
    account.GuideQuestLevelUp();
    Tap(lock);
    EXPECT_EQ(entered, 1);
}

TEST_F(Widgets, AnEntryThatHidItselfAppearsWhenItsContentOpens)
{
    tables.Set(E::Chart::Content_open, "shop", R"({"guide_quest_lv": 3})").Load();
    ui::Widget& lock = Show(ShownOnceOpen(E::LockType::shop, Button(theme::Yellow, "Shop")));
    EXPECT_FALSE(lock.IsActive());
    account.GuideQuestLevelUp();
    // Level 3 takes two steps, so the first change must leave the entry hidden. This catches an
    // entry that appears on any level up.
    EXPECT_FALSE(lock.IsActive());
    account.GuideQuestLevelUp();
    EXPECT_EQ(Visible<ui::Button>(lock).size(), 1u);
}

TEST_F(Widgets, ARedDotShowsWhileAnyOfItsCountersIsSet)
{
    using enum E::RedNotiType;
    RedNotify::SetMark(Equip_armor, 1);
    ui::Widget& entry = Show(Stack(RedPoint({Equip_armor, Equip_boots})).Size(80));
    // The stack holds nothing but the red point, so any visible image in it is the dot.
    const auto lit = [&] { return !Visible<ui::Image>(entry).empty(); };
    EXPECT_TRUE(lit());
    // Boots are set before armor is cleared, so one of the two counters is set throughout and the
    // dot must stay.
    RedNotify::SetMark(Equip_boots, 2);
    RedNotify::SetMark(Equip_armor, 0);
    EXPECT_TRUE(lit());
    // Glove is not among the entry's types, so its mark must not keep the dot alight once boots
    // are cleared.
    RedNotify::SetMark(Equip_glove, 1);
    RedNotify::SetMark(Equip_boots, 0);
    EXPECT_FALSE(lit());
}

TEST_F(Widgets, RewardsShowOneListAtATimeWithDiamondsInFull)
{
    UIRewardPopup::Open({GetItemStruct("dia", 12345), GetItemStruct("gold", 12345)});
    UIRewardPopup::Open({GetItemStruct("dice", 1)});
    // Still the first list, as the second waits. Diamonds keep all their digits, while gold is
    // shortened and cut, not rounded: 12.345 becomes "12.34A".
    EXPECT_EQ(RewardAmounts(), (Texts{"12345", "12.34A"}));
    UIManager::Instance().OpenNextPopup(); // As when a calendar closes over the first list.
    Opened<UIRewardPopup>()->Close();
    // The waiting list must have survived the extra call above and open only now.
    ASSERT_EQ(RewardAmounts(), Texts{"1"});

    Texts run;
    // The stack hands out the newest entry first, so "last" runs before "first". The entries write
    // to `run` by reference and must all have run before the test ends.
    for (const char* name : {"first", "last"})
        UIManager::Instance().popupStack.emplace([&run, name] { run.emplace_back(name); });
    // The reference is taken once so that both calls close the same popup. The second call must
    // not take another entry from the stack, which would add "first" to `run`.
    UIRewardPopup& popup = *Opened<UIRewardPopup>();
    popup.Close();
    popup.Close();
    EXPECT_EQ(run, Texts{"last"});

    // An empty list opens no popup but still passes the turn on, which runs the remaining entry.
    UIRewardPopup::Open({});
    EXPECT_FALSE(Opened<UIRewardPopup>());
    EXPECT_EQ(run, (Texts{"last", "first"}));
}

TEST_F(Widgets, MixedRewardsShowHeroesFirstAndLoseNothing)
{
    UIRewardPopup::Open({GetItemStruct("dice", 1)});
    // The mixed group arrives while another list is open and is split in two: the hero comes
    // first, although it was given second, and then gold and box in their given order.
    UIRewardPopup::OpenByGroup({GetItemStruct("gold", 2), GetItemStruct("character_4", 1500),
        GetItemStruct("box_item_0", 3)});
    for (const Texts& amounts : {Texts{"1"}, Texts{"1500"}, Texts{"2", "3"}}) {
        ASSERT_EQ(RewardAmounts(), amounts);
        Opened<UIRewardPopup>()->Close();
        world.Run(0.5);
    }
    EXPECT_FALSE(Opened<UIRewardPopup>());
}

TEST_F(Widgets, AToastKeepsItsTextUntilItHasRisenAway)
{
    UINotiPopup& toast = UINotiPopup::Open("first");
    ui::Label& label = *Visible<ui::Label>(toast).at(0);
    EXPECT_NEAR(label.CanvasRect().Center().y, 640 - 250, 2);
    // With game time stopped, the toast must still rise and vanish, so it has to run on unscaled
    // time.
    Clock::Current().SetTimeScale(0);
    world.Run(1.5);
    // A toast still on its way keeps its text, and the new one is dropped. By then the label has
    // moved 45 units, from 390 to 345.
    EXPECT_EQ(UINotiPopup::Open("second").GetNotiText(), "first");
    EXPECT_NEAR(label.CanvasRect().Center().y, 640 - 295, 3);
    world.Run(0.2);
    // After 1.7 seconds in all, the first toast is gone and a new text is accepted.
    EXPECT_EQ(UINotiPopup::Open("third").GetNotiText(), "third");
}

TEST_F(Widgets, ABubbleReturnsToItsPoolAndCanSpeakAgain)
{
    UITalk::RegisterTemplates();
    const auto live = [](const char* name) { return PoolManager::Instance().GetSpawnCount(name); };
    // The second turn speaks with bubbles that have been through the pool, so state left over from
    // the first would show.
    for (int turn = 0; turn < 2; ++turn) {
        const Ref<UITalk> talk = UITalk::Say({}, "Hold the wall!");
        UITalk::Say({}, "A longer speech", 4);
        world.Run(1);
        EXPECT_GT(Visible<ui::Label>(*talk).at(0)->CanvasRect().w, 50);
        world.Run(2);
        // After 3 seconds the bubble without a given duration is back in its pool, while the one
        // given 4 is still out. It has gone by the next check, at 4.5 seconds.
        EXPECT_EQ(std::pair(live("UITalk"), live("UITalk_NonDepawn")), std::pair(0, 1));
        world.Run(1.5);
        EXPECT_EQ(live("UITalk_NonDepawn"), 0);
    }
}

TEST_F(Widgets, ATileAsksForTheDetailsOfItsItem)
{
    std::optional<S::ItemStruct> asked;
    WidgetEvents::Instance().itemDetailRequested.Subscribe([&](const auto& item) { asked = item; });
    UI_FIELD(UIInventoryItem, tile);
    Show(Embed(tile, 104.f, UIInventoryItem::Tap::Detail));
    tile->Initialize(GetItemStruct("dice", 7));
    Tap(*tile);
    // Compares the whole item, amount included. An empty `asked` equals no item, so this also
    // fails if the tap requested nothing.
    EXPECT_EQ(asked, GetItemStruct("dice", 7));
}

TEST_F(Widgets, APriceThatCannotBePaidIsRedOnAGreyButton)
{
    UI_FIELD(UINeedCurrency, cost);
    // The cast to a reference throws if the node's outermost widget is not a button.
    auto& button = dynamic_cast<ui::Button&>(Show(CostButton(cost, theme::Yellow, "Summon")));
    cost->Initialize(E::CurrencyType::dia, 3000);
    const ui::Label& amount = *Visible<ui::Label>(*cost).at(0);
    EXPECT_EQ(amount.GetText(), "3000");
    EXPECT_EQ(Visible<ui::Image>(*cost).at(0)->GetSprite().Id(), "Goods/ui_icon_dia");
    // False comes first, so the second pass proves that the button and the white text are
    // restored.
    for (const bool affordable : {false, true}) {
        cost->SetAffordable(affordable);
        EXPECT_EQ(button.GetActive(), affordable);
        EXPECT_EQ(amount.GetTextStyle().color, affordable ? Color::White : theme::color::Short);
    }
}

TEST_F(Widgets, AnimatedStarsShowOnlyThoseEarned)
{
    UI_FIELD(UIGradeStars, stars);
    Show(Embed(stars));
    stars->SetCharacterGradeSpineOnlyUp(2, 3);
    // Only the three earned stars are visible after the animated call, whereas the plain call
    // below shows five images for the same grade.
    EXPECT_EQ(Visible<ui::Image>(*stars).size(), 3u);
    stars->SetCharacterGradeImage(3);
    EXPECT_EQ(Visible<ui::Image>(*stars).size(), 5u);
}

} // namespace
