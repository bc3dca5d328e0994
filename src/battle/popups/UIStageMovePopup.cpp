/*
 * Lets the player browse stages in chapters of ten, see what drops there and send the party to
 * one. The choice lives in selectChapter and selectStage; cells, arrows and Initialize change it
 * through SelectStage, whose Refresh redraws the cells, the banner, the drops and the two move
 * buttons. Cells and drop tiles are built once in Layout and then only refilled. Moving hands a
 * running stage number to StageController and closes the popup.
 */
#include "battle/popups/UIStageMovePopup.h"

#include "battle/managers/StageManager.h"
#include "battle/stage/StageController.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "engine/base/Settings.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/Items.h"

using namespace ui::nodes;

namespace {

constexpr int StagesPerChapter = 10;
/// Every fifth stage carries a boss mark.
constexpr int BossMarkEvery = 5;
// Layout builds this many tiles and RefreshRewards takes one for each drop with a chance above
// zero, so a stage may list no more than eight such drops.
constexpr int MostDrops = 8;
constexpr Color UnselectedNumber = Color::Hex(0xc0c0c0);

int StageIndex(int chapter, int stage)
{
    // Chapters and stages count from 1, so chapter 3 stage 7 is (3 - 1) * 10 + 7 = 27.
    return (chapter - 1) * StagesPerChapter + stage;
}

} // namespace

Node UIStageInformationItem::Layout()
{
    return Button(
        selectButton, theme::CardButton, Label(stageText, theme::Title), UI_CLICK(OnClick_Select))
        .Height(84)
        .Children({Image(bossImage, "Lobby/ui_icon_boss").Size(40).At(Anchor::TopLeft, {-6, -10}),
            Image(lockImage, "UI/lock").Size(32).At(Anchor::TopRight, {4, -6}),
            Badge(Loc("ui_text_best_stage")).At(Anchor::Bottom, {0, 10}).As(bestText)});
}

void UIStageInformationItem::Refresh(int selectChapter, int selectStage)
{
    chapter = selectChapter;
    // Compared with the furthest stage reached: with playable_stage at 14, chapter 2 stage 4 gets
    // the best mark, stage 5 the lock and stage 3 neither.
    const int index = StageIndex(chapter, stage);
    const int best = PlayerUtil::GetPlayerInformation().playable_stage;
    const bool isSelected = stage == selectStage;
    selectButton->SetButtonStyle((isSelected ? theme::Blue : theme::Gray).Small());
    stageText->SetText(std::to_string(stage));
    stageText->SetColor(isSelected ? theme::color::Text : UnselectedNumber);
    bossImage->SetActive(stage % BossMarkEvery == 0);
    lockImage->SetActive(best < index);
    bestText->SetActive(best == index);
}

void UIStageInformationItem::OnClick_Select()
{
    PlayClickSound();
    // Goes back through the popup, since the old and the new choice both need redrawing. A locked
    // stage can be chosen too, to look at its drops; only the move button is barred for it.
    popup->SelectStage(chapter, stage);
}

Node UIStageRewardItem::Layout()
{
    return Column({.gap = 4, .align = Align::Center},
        Button(theme::Bare, Face(), UI_CLICK(OnClick_SimpleDetailPopup)),
        Label(probabilityText, theme::Gain.Sized(20)));
}

void UIStageRewardItem::SetProbabilityText(float probability)
{
    probabilityText->SetText(Format("{0:F1}%", probability));
}

void UIStageMovePopup::Open()
{
    if (UIManager::Instance().FindOpenPopup<UIStageMovePopup>())
        return;
    PlayClickSound();
    UIManager::Instance().CreatePopup<UIStageMovePopup>();
}

Node UIStageMovePopup::Layout()
{
    return Dialog(Loc("ui_text_stage_select"), ChapterBanner(),
        Grid(5, {.pad = {0, 8}, .gap = 16},
            Each(StagesPerChapter,
                [this](int cell) { return Embed(stageItemList, this, cell + 1); }))
            .As(stageItemContents),
        Column({.style = theme::Well, .gap = 8},
            Row({.justify = Justify::Between}, Label(chapter_StageText, theme::Accent.Sized(28)),
                Label(Loc("ui_text_stage_drops"), theme::Muted)),
            Grid(4, {.height = 276, .gap = 8},
                Each(MostDrops, [this](int) { return Embed(rewardItemList); }))
                .As(rewardItemContents)),
        Grid(2, {.gap = theme::Gap},
            Button(moveBestStageButton, theme::Blue, Label(moveBestStageText, theme::Value),
                UI_CLICK(OnClick_MoveStage, true)),
            Button(moveStageButton, theme::Yellow, Loc("ui_text_move_stage"),
                UI_CLICK(OnClick_MoveStage, false))));
}

Node UIStageMovePopup::ChapterBanner()
{
    return Stack({.style = theme::Card, .height = 168, .pad = 0},
        Image(banner, {}, Fit::Cover).Fill().Margin(3),
        Column({.align = Align::Center}, Label(selectChapterText, theme::Title),
            Label(placeText, theme::Heading))
            .At(Anchor::Center, {-64, 0}),
        IconButton(theme::GlassButton, "UI/arrow_left", UI_CLICK(OnClick_MoveChapter, true))
            .At(Anchor::Left, {theme::Gap, 0})
            .As(preChapterButton),
        IconButton(theme::GlassButton, "UI/arrow_right", UI_CLICK(OnClick_MoveChapter, false))
            .At(Anchor::Right, {-theme::Gap, 0})
            .As(nextChapterButton))
        .Clipped();
}

void UIStageMovePopup::Initialize()
{
    // Counting from 0 keeps a chapter's tenth stage in its own chapter: stage 20 gives 19, so
    // chapter 2 stage 10, where dividing 20 itself would give chapter 3 stage 1.
    const int before = PlayerUtil::GetPlayerInformation().playing_stage - 1;
    SelectStage(before / StagesPerChapter + 1, before % StagesPerChapter + 1);
}

int UIStageMovePopup::SelectStageIndex() const
{
    return StageIndex(selectChapter, selectStage);
}

void UIStageMovePopup::SelectStage(int chapter, int stage)
{
    selectChapter = chapter;
    selectStage = stage;
    Refresh();
}

void UIStageMovePopup::Refresh()
{
    for (const Ref<UIStageInformationItem>& cell : stageItemList)
        cell->Refresh(selectChapter, selectStage);
    RefreshRewards();

    const int lastStage = std::stoi(StageData::GetMaxStageIndex());
    // With 95 stages, chapter 10 stage 8 would be 98, so the lookup falls back to row 95 and the
    // banner still has a place to show.
    const std::string& place =
        DataManager::Require<StageInformation>(std::min(SelectStageIndex(), lastStage)).bg_name;
    banner->SetSprite("Lobby/banner_" + place);
    placeText->SetText(Loc("place_name_" + place));
    selectChapterText->SetText(Loc("ui_text_chapter_format", selectChapter));
    preChapterButton->SetActive(selectChapter > 1);
    // With 95 stages chapter 9 still has a next one, as 90 < 95, and chapter 10 has none. Hiding
    // the arrows is what keeps selectChapter in range; OnClick_MoveChapter relies on it.
    nextChapterButton->SetActive(selectChapter * StagesPerChapter < lastStage);
    chapter_StageText->SetText(Format("{0:D2}-{1:D2}", selectChapter, selectStage));

    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    const bool isBehind = player.playing_stage < player.playable_stage;
    moveStageButton->SetState(player.playable_stage >= SelectStageIndex());
    moveBestStageButton->SetState(isBehind);
    moveBestStageText->SetText(
        Loc(isBehind ? "ui_text_move_best_stage" : "ui_text_already_best_stage"));
}

void UIStageMovePopup::RefreshRewards()
{
    // Tiles are reused, so all are hidden first; otherwise a stage with fewer drops would keep the
    // tail of the one shown before.
    for (const Ref<UIStageRewardItem>& tile : rewardItemList)
        tile->SetActive(false);
    // The last chapter may end before its tenth stage.
    const auto* rewards = DataManager::GetData<StageRewardInformation>(SelectStageIndex());
    if (!rewards)
        return;

    int shown = 0;
    for (const StageRewardData::Drop& drop : StageRewardData::GetRewardItemInformation(*rewards)) {
        // A skipped drop takes no tile, which leaves no gaps in the grid.
        if (drop.chance <= 0)
            continue;
        UIStageRewardItem& tile = *rewardItemList[shown++];
        tile.Initialize(Utility::GetItemStruct(*drop.item, drop.amount));
        tile.SetProbabilityText(drop.chance);
        tile.SetActive(true);
    }
}

void UIStageMovePopup::OnClick_MoveChapter(bool isPre)
{
    PlayClickSound();
    SelectStage(selectChapter + (isPre ? -1 : 1), selectStage);
}

void UIStageMovePopup::OnClick_MoveStage(bool isBest)
{
    PlayClickSound();
    if (!(isBest ? moveBestStageButton : moveStageButton)->GetActive())
        return;
    // Picking a stage by hand turns the automatic boss off, so a filled quota there does not
    // summon one; the jump to the best stage leaves the setting as it was.
    if (!isBest)
        Settings::Current().SetInt(StageController::AutoBossKey, 0);
    StageManager::Instance().GetStageController().ChangeStage(
        isBest ? PlayerUtil::GetPlayerInformation().playable_stage : SelectStageIndex());
    Close();
}
