/*
 * Opens boxes in one coroutine and animates a line of dots in another, with `autoSummon` as the
 * flag that both watch. `CoOpen` runs `CoBatch` once, or repeatedly until the flag falls because
 * the player stops, the boxes run out or an opening fails. Only then does it set `canClose`,
 * without which `Close` does nothing, and sync with the backend. The caller's callback runs as
 * part of closing.
 */
#include "screens/shop/inventory/UIBoxRewardPopup.h"

#include "core/sound/SoundManager.h"
#include "core/system/Fixed.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "engine/base/Settings.h"
#include "player/rules/BoxOpening.h"
#include "player/rules/Items.h"
#include "screens/shop/summon/results/SummonCard.h"
#include "server/BackendManager.h"
#include "widgets/UIInventoryItem.h"
#include "widgets/UINotiPopup.h"

using namespace ui::nodes;
using namespace Inventory::Utility;

namespace {

constexpr std::string_view AutoSummonKey = "BoxRewardAutoSummon";

constexpr float BatchPauseSeconds = 1.3f;
constexpr float RevealSeconds = 0.1f;
constexpr float DotSeconds = 0.2f; ///< in game time

// Up to nine rewards are shown large.
constexpr std::size_t FewRewards = 9;
constexpr float LargeSide = 180;
constexpr float SmallSide = 120;

} // namespace

void UIBoxRewardPopup::Open(const std::string& boxId, int count, std::function<void()> closeAction)
{
    if (auto* popup = UIManager::OpenNew<UIBoxRewardPopup>())
        popup->Initialize(boxId, count, std::move(closeAction));
}

bool UIBoxRewardPopup::OpensInSequence()
{
    return Settings::Current().GetInt(AutoSummonKey) == 1;
}

void UIBoxRewardPopup::SetOpensInSequence(bool value)
{
    Settings::Current().SetInt(AutoSummonKey, value ? 1 : 0);
}

Node UIBoxRewardPopup::Layout()
{
    const Node head = Row({.pad = {0, 36, 0, 0}, .gap = 20, .justify = Justify::Center},
        Embed(informationItem, 120.f),
        Column({.gap = 4}, Label(nameText, theme::Title), Label(amountText, theme::Accent)));
    const Node rewards = Column({.grow = 1, .justify = Justify::Center}, Rays(900).Alpha(0.3f),
        Wrap({.gap = 10, .justify = Justify::Center}).As(contents));
    const Node controls = Column({.height = 170, .justify = Justify::Center},
        Label(Loc("ui_text_summon_touch_close"), theme::Muted.Sized(24).Centered()).As(closeHint),
        Column({.gap = theme::Gap, .align = Align::Center}, Label(dotText, theme::Heading),
            Button(theme::Red, Loc("ui_text_summon_auto_stop"), UI_CLICK(OnClick_StopAutoSummon))
                .Width(260))
            .As(autoSummonGroup));
    return FullScreen(Image("Summon/night", Fit::Cover).Fill(), PageBody(head, rewards, controls),
        Button(theme::Bare, Node{}, UI_CLICK(OnClick_Close)).Fill().As(touchCloseButton));
}

void UIBoxRewardPopup::Initialize(
    const std::string& boxId, int count, std::function<void()> closeAction)
{
    boxIndex = boxId;
    openCount = count;
    onCloseAction = std::move(closeAction);
    // Taken before the first batch and then left alone, as the fixed second number of the counter:
    // 12 boxes with 5 opened read "(7/12)".
    originBoxAmount = GetBoxCount(boxIndex);
    // Read once per popup. The stop button clears only this flag, so the stored setting survives
    // for the next popup.
    autoSummon = OpensInSequence();

    const auto& box = DataManager::Require<ItemInformation>(boxIndex);
    informationItem->Initialize(::Utility::GetItemStruct(box, originBoxAmount));
    // The tile's own number is blanked because `amountText` carries the running count.
    informationItem->RefreshText("");
    nameText->SetText(Loc(box.item_name_locale_id));
    Refresh();
    // Needs `autoSummon` to be set already: for a single batch the loop in `CoDot` ends before it
    // draws a dot.
    StartRoutine(CoDot());
    StartRoutine(CoOpen());
}

void UIBoxRewardPopup::Refresh()
{
    autoSummonGroup->SetActive(autoSummon);
    touchCloseButton->SetActive(canClose);
    closeHint->SetActive(canClose);
    amountText->SetText(Format("({0}/{1})", GetBoxCount(boxIndex), originBoxAmount));
}

Routine UIBoxRewardPopup::CoOpen()
{
    // Kept in a local because `CoBatch` or the stop button may clear `autoSummon` meanwhile. A run
    // that began as a sequence thus still pauses after its last batch, while a single batch does
    // not.
    const bool isSequence = autoSummon;
    // The condition is tested at the end so that a popup without the sequence still opens its one
    // batch.
    do {
        co_await CoBatch();
        if (isSequence)
            co_await WaitForSeconds(BatchPauseSeconds);
    } while (autoSummon);
    // Set before `Refresh`, which shows the closing hint and the touch area by this flag. A failed
    // batch gets here too, so the player is not locked in.
    canClose = true;
    Refresh();
    BackendManager::Instance().Sync();
}

Routine UIBoxRewardPopup::CoBatch()
{
    const auto rewards = OpenBoxes(boxIndex, openCount);
    // Clearing the flag ends the loop in `CoOpen`. The old rewards stay on show, as they are
    // cleared only after a successful opening.
    if (!rewards) {
        autoSummon = false;
        Refresh();
        UINotiPopup::Open(::Utility::ToText("ui_text_box_unavailable"));
        co_return;
    }

    contents->Clear();
    informationItem->Punch();
    const E::BoxType type = GetBoxType(boxIndex);
    // Decided once per batch, so pressing stop halfway does not change its pace. Sequences and
    // other box types add all their rewards without a wait between them.
    const bool oneByOne =
        !autoSummon && (type == E::BoxType::equip || type == E::BoxType::character);
    // The slow reveal would otherwise leave the old box count on screen until the last reward had
    // appeared.
    if (oneByOne)
        Refresh();
    for (const S::ItemStruct& reward : *rewards) {
        // The size follows the whole batch, not the position: 9 rewards are all large, 10 are all
        // small.
        AddReward(reward, rewards->size() <= FewRewards).PopIn();
        if (type == E::BoxType::equip)
            SoundManager::Instance().PlayOneShot("Summon_OnebyOne");
        if (oneByOne)
            co_await Fixed::FixedWaitForSeconds(RevealSeconds);
    }

    // Shrinks the next batch to what is left. With 25 boxes and batches of 10, the runs are 10, 10
    // and 5; after that the count is 0 and the next line ends the sequence.
    openCount = std::min(openCount, GetBoxCount(boxIndex));
    autoSummon = autoSummon && openCount > 0;
    Refresh();
    co_await Fixed::FixedWaitForSeconds(RevealSeconds);
    SoundManager::Instance().PlayOneShot("SummonAndReward_Complete");
}

ui::Widget& UIBoxRewardPopup::AddReward(const S::ItemStruct& reward, bool isOneOfFew)
{
    // Heroes get the summon card, which needs the hero's table row, so the reward's value is first
    // turned into a hero id.
    if (reward.type == E::ItemType::character) {
        return contents
            ->Add<UISummonRewardUnitCard>(isOneOfFew ? LargeSide : SummonCard::DefaultWidth)
            .Initialize(
                DataManager::Require<CharacterListInformation>(::Utility::GetHeroId(reward.value)));
    }
    auto& tile = contents->Add<UIInventoryItem>(isOneOfFew ? LargeSide : SmallSide);
    tile.Initialize(reward);
    // A single piece of equipment goes without a number; other items show theirs even when it is
    // 1.
    const bool isOnePiece = reward.type == E::ItemType::equipement && reward.amount == 1;
    tile.RefreshText(isOnePiece ? "" : "x" + ExtensionContainer::ToShortString(reward.amount));
    return tile;
}

Routine UIBoxRewardPopup::CoDot()
{
    constexpr std::size_t mostDots = 3;
    // The count goes 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1.
    for (std::size_t dots = 1; autoSummon; dots = dots % mostDots + 1) {
        dotText->SetText(::Utility::ToText("ui_text_auto_use_fill") + std::string(dots, '.'));
        co_await Fixed::WaitForSeconds(DotSeconds);
    }
}

void UIBoxRewardPopup::OnClick_StopAutoSummon()
{
    PlayClickSound();
    // A batch under way still finishes; the flag only keeps `CoOpen` from starting another.
    autoSummon = false;
    Refresh();
}

void UIBoxRewardPopup::OnEscape()
{
    // The first press stops the sequence, and a later one closes, provided `canClose` has been set
    // by then.
    if (autoSummon)
        OnClick_StopAutoSummon();
    else
        Close();
}

void UIBoxRewardPopup::Close()
{
    // `IsClosing` keeps a second tap from running the callback twice.
    if (!canClose || IsClosing())
        return;
    BasePopup::Close();
    // Calling an empty `std::function` would throw, so a caller may pass none.
    if (onCloseAction)
        onCloseAction();
    PlayClickSound();
}
