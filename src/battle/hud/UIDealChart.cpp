/*
 * Keeps a row for each hero that has joined and, in a looping routine, redraws the rows and sorts
 * them by damage. Joining and leaving heroes add and remove rows through battle events, while the
 * damage totals stay with the heroes and are read afresh at each refresh. The panel slides between
 * an offset to the left and its laid-out place, and isShow holds which of the two it is heading
 * for.
 */
#include "battle/hud/UIDealChart.h"

#include "battle/BattleEvents.h"
#include "battle/heroes/BaseCharacter.h"
#include "battle/hud/UIDealChartSlot.h"
#include "battle/managers/CharacterManager.h"
#include "core/system/Fixed.h"
#include "core/system/GameState.h"
#include "core/ui/Kit.h"
#include "player/rules/QuestUtility.h"
#include "player/rules/Utility.h"
#include "widgets/ContentsLock.h"
#include "widgets/tutorial/TutorialManager.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;

namespace {

constexpr Vec2 HiddenOffset{-350, 0};
constexpr float SlideSeconds = 0.3f;
constexpr float RefreshSeconds = 1;
constexpr float ButtonSide = 68;

} // namespace

Node UIDealChart::Layout()
{
    return ShownOnceOpen(E::LockType::deal_graph,
        Column({.gap = 8, .align = Align::Start},
            Stack({.width = ButtonSide, .height = ButtonSide},
                IconButton(theme::GlassButton, "Lobby/ui_icon_deal_chart", UI_CLICK(OnClick_Show))
                    .Size(ButtonSide)
                    .Children({TutorialPointer({E::TutorialNavigationType::deal_graph})})
                    .As(onoffButton)),
            Column({.style = theme::Glass, .width = 216, .pad = 8},
                Button(resetButton, theme::CardButton, Loc("ui_text_deal_reset"),
                    UI_CLICK(OnClick_Reset))
                    .Margin({0, 4, 0, 0}))
                .As(slotParent)
                .Hidden()))
        .At(Anchor::TopLeft, {theme::Gap, 148});
}

void UIDealChart::Awake()
{
    BaseUI::Awake();
    // Starts the panel where a hidden one rests, so that the first slide comes in from the left.
    slotParent->SetOffset(HiddenOffset);
    BattleEvents& events = BattleEvents::Instance();
    events.heroJoined.Subscribe(this, &UIDealChart::SignUpSlot);
    events.heroLeft.Subscribe(this, &UIDealChart::SignDownSlot);
    events.heroStatsRefreshed.Subscribe(this, &UIDealChart::RefreshAttackZone);
}

void UIDealChart::Start()
{
    BaseUI::Start();
    OnClick_Reset();
    // This is a toggle: isShow is still false here, so the call opens the panel.
    OnClick_Show();
    StartRoutine(CoRefresh());
}

void UIDealChart::SignUpSlot(BaseCharacter& character)
{
    slotList.emplace_back(slotParent->Add<UIDealChartSlot>(character, std::ssize(slotList) + 1));
    // The new row joins the same column as the reset button, which has to move back below it.
    resetButton->GetObject().SetAsLastSibling();
}

void UIDealChart::SignDownSlot(BaseCharacter& character)
{
    const auto slot = std::ranges::find_if(
        slotList, [&](const Ref<UIDealChartSlot>& each) { return each->owner == &character; });
    // A hero without a row is ignored. For the others the zone goes back to the pool before the
    // row is destroyed, since it is an object of its own, spawned apart from the row.
    if (slot == slotList.end())
        return;
    (*slot)->ShowAttackZone(false);
    (*slot)->GetObject().Destroy();
    slotList.erase(slot);
}

void UIDealChart::RefreshAttackZone()
{
    for (const Ref<UIDealChartSlot>& slot : slotList)
        slot->RefreshAttackZone();
}

Routine UIDealChart::CoRefresh()
{
    for (;;) {
        // Play is checked before the wait and not after it, so a refresh already under way still
        // comes once when play stops.
        co_await WaitUntil(GameState::IsGamePlay);
        co_await Fixed::WaitForSeconds(RefreshSeconds);
        Refresh();
    }
}

void UIDealChart::Refresh()
{
    // The best total is taken once, so that all bars in this pass are measured against the same
    // number.
    const BigInt best = GetBestestDeal();
    for (const Ref<UIDealChartSlot>& slot : slotList)
        slot->Refresh(best);
    // The sort reads lastDeal, which the loop above has just updated. Being stable, it leaves
    // heroes with equal damage in their order, so that tied rows don't trade places.
    std::ranges::stable_sort(
        slotList, [](const auto& a, const auto& b) { return a->lastDeal < b->lastDeal; });

    // Each row in turn is put first, so the last one handled, with the most damage, ends on top
    // and the reset button stays last. Totals of 10, 30 and 20 sort to 10, 20, 30 and get ranks 3,
    // 2, 1.
    auto rank = static_cast<int>(slotList.size());
    for (const Ref<UIDealChartSlot>& slot : slotList) {
        slot->GetObject().SetSiblingIndex(0);
        // Drawn with the next refresh: the rows move now, their numbers follow.
        slot->rank = rank--;
    }
}

BigInt UIDealChart::GetBestestDeal()
{
    BigInt best;
    for (const BaseCharacter* hero : CharacterManager::Instance().GetCharacterList())
        best = std::max(best, hero->GetTotalDeal());
    return best;
}

void UIDealChart::Slide(bool show)
{
    isShow = show;
    slotParent->SetActive(true);
    // Stops a slide still under way, so that two tweens never pull the panel in opposite
    // directions. The panel was made active first because a hidden one must be visible to slide
    // in; it is switched off only after sliding out.
    slide.Kill();
    slide = slotParent->OffsetTo(show ? Vec2{} : HiddenOffset, SlideSeconds).OnComplete([this] {
        slotParent->SetActive(isShow);
    });
}

void UIDealChart::OnClick_Show()
{
    PlayClickSound();
    Slide(!isShow);
    Quest::Utility::GuideTracking(E::QuestClearType::deal_graph, 1);
    TutorialManager::Instance().Tracking(
        E::QuestClearType::deal_graph, E::TutorialNavigationType::deal_graph);
}

void UIDealChart::OnClick_Reset()
{
    PlayClickSound();
    for (BaseCharacter* hero : CharacterManager::Instance().GetCharacterList())
        hero->ResetTotalDeal();
}

void UIDealChart::CloseShowSidePopup()
{
    // Goes to Slide directly, so closing this way plays no click and reports nothing to the quests
    // or the tutorial.
    if (isShow)
        Slide(false);
}

void UIDealChart::SetOnOffButtonActive(bool isActive)
{
    if (!Utility::ContentsLockCheck(E::LockType::deal_graph))
        onoffButton->SetActive(isActive);
}
