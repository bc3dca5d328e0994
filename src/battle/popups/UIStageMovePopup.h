#pragma once

#include "core/ui/BasePopup.h"
#include "widgets/UIInventoryItem.h"

class UIStageMovePopup;

/// One of a chapter's ten stages.
class UIStageInformationItem final : public ui::View {
public:
    /// `stage` is its position in the chapter, from 1.
    UIStageInformationItem(UIStageMovePopup* popup, int stage) : popup(popup), stage(stage) {}

    void Refresh(int selectChapter, int selectStage);
    void OnClick_Select();

protected:
    ui::Node Layout() override;

private:
    UIStageMovePopup* popup;
    int chapter = 1;
    int stage;

    UI_FIELD(ui::Button, selectButton);
    UI_FIELD(ui::Label, stageText);
    UI_FIELD(ui::Image, bossImage, lockImage);
    UI_FIELD(ui::Widget, bestText);
};

/// What a kill can drop, and how often.
class UIStageRewardItem final : public UIInventoryItem {
public:
    void SetProbabilityText(float probability);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Label, probabilityText);
};

/// Shows the stages in chapters of ten with their drops, and moves the party to one it has reached.
class UIStageMovePopup final : public BasePopup {
public:
    static void Open();

    void Initialize() override;
    void SelectStage(int chapter, int stage);
    void OnClick_MoveChapter(bool isPre);
    void OnClick_MoveStage(bool isBest);

protected:
    ui::Node Layout() override;

private:
    ui::Node ChapterBanner();
    int SelectStageIndex() const;
    void Refresh();
    void RefreshRewards();

    int selectChapter = 1;
    int selectStage = 1;

    UI_FIELD(ui::Label, selectChapterText, placeText, chapter_StageText, moveBestStageText);
    UI_FIELD(ui::Button, preChapterButton, nextChapterButton, moveStageButton, moveBestStageButton);
    UI_FIELD(ui::Widget, stageItemContents, rewardItemContents);
    UI_FIELD(ui::Image, banner);
    UI_ARRAY(UIStageInformationItem, stageItemList);
    UI_ARRAY(UIStageRewardItem, rewardItemList);
};
