#pragma once

#include "core/types/S.h"
#include "core/ui/BaseUI.h"

#include <map>

class ItemTile;

/// The quest banner. It shows a daily or repeat quest whose reward is waiting, or else the current
/// guide quest. A tap claims the reward, or leads to where the guide quest is done.
class UIQuest : public BaseUI {
public:
    static constexpr Vec2 BannerSize{340, 108};

    void Initialize() override;
    void Refresh();
    /// Whether a tap would claim the quest shown.
    bool CanClaim() const;

    void AddClearQuest(E::QuestType questType, const std::string& questIndex);

    /// From the growth sheet it stays put for quests that are done there or in the battle.
    void OnClick_Reward(bool isCommonGrowth);
    /// For the cheat panel: claims the quest shown, whether it is cleared or not.
    void Test_Reward();

    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    struct QuestId {
        E::QuestType type = E::QuestType::Guide;
        std::string index;
    };

    QuestId ChooseQuest();
    void ShowGuideQuest(bool cleared);
    void ShowWaitingQuest();
    void ShowReward(const S::ItemStruct& reward);
    void AnnounceGuideClear();
    void AfterClaim(E::QuestType type, const S::ItemStruct& reward);
    void Navigate(bool isCommonGrowth);
    void SendParticles(const S::ItemStruct& reward);

    /// Cleared and unclaimed quests, newest first.
    std::map<E::QuestType, std::vector<std::string>> clearQuestDict;
    QuestId currentQuest;
    /// The guide quest whose clearing has been announced, if any.
    std::optional<int> announcedLevel;

    UI_FIELD(ui::Button, bg);
    UI_FIELD(ItemTile, rewardIcon);
    UI_FIELD(
        ui::Label, descText, progressText, characterNameText, guideQuestLevelText, otherQuestText);
    UI_FIELD(ui::Widget, glow, tutorial);
};
