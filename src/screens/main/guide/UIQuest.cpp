/*
 * Runs the quest banner: picks one quest, draws it, and on a tap claims its reward or leads to
 * where it is done. Events from the player, the server and the localization end in Refresh, which
 * chooses the quest anew and stores it in currentQuest; the drawing methods and the tap handlers
 * then work from that field. Daily and repeat quests come in through AddClearQuest and wait in
 * clearQuestDict, while the guide quest is the fallback. A tap ends in Initialize, so the banner
 * moves on to the next quest after a claim.
 */
#include "screens/main/guide/UIQuest.h"

#include "core/text/Localization.h"
#include "core/ui/CurrencyParticleAttractor.h"
#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/Items.h"
#include "player/rules/QuestRewards.h"
#include "player/rules/QuestUtility.h"
#include "player/rules/Utility.h"
#include "screens/main/menu/UIPlayerInformation.h"
#include "screens/main/notices/UIGuideQuestClearPopup.h"
#include "screens/navigation/Goto.h"
#include "server/BackendManager.h"
#include "server/ServerEvents.h"
#include "server/reports/BackendGameLog.h"
#include "widgets/ItemTile.h"
#include "widgets/UIRewardPopup.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;

namespace {

/// Up to this guide quest the hand also points at a reward that is ready.
constexpr int LastCoachedLevel = 2;
/// The guide quest whose clearing is logged with the stage reached.
constexpr int LoggedLevel = 9;

/// Places that need no leaving of the growth sheet.
bool IsInSightOfGrowth(E::ItemGoToPlace place)
{
    using enum E::ItemGoToPlace;
    // From the growth sheet, a guide quest that leads to one of these places gets a punch of the
    // banner and no navigation.
    constexpr E::ItemGoToPlace places[] = {common_stat, ads_buff, goto_good_morning, goto_play_min,
        goto_monster_kill, goto_stage_clear, goto_guide_stage_clear, goto_summon_boss, goto_stage};
    return std::ranges::count(places, place) > 0;
}

// Runs before Refresh in Initialize, so a quest that these checks report through questReached can
// already be chosen when the banner is drawn.
void AnnounceWaitingQuests()
{
    RedNotiManager::Instance().CheckDailyQuest();
    RedNotiManager::Instance().CheckRepeatQuest();
}

} // namespace

Node UIQuest::Layout()
{
    const Node reward = Stack(Embed(rewardIcon, 96.f),
        Label(characterNameText, theme::Small.Sized(18).Centered()).Dock(Anchor::Top));
    const Node texts = Column({.grow = 1, .justify = Justify::Center},
        Row({.gap = 8}, Label(guideQuestLevelText, theme::Accent.Sized(20)).Grow(),
            Label(otherQuestText, theme::Small.Colored(theme::color::Info)).Grow(),
            Label(progressText, theme::Small)),
        Label(descText, theme::Value.Sized(22).Left().Wrapped()).MaxHeight(56));

    // A copy, so the changed face stays with this banner and the shared theme style keeps its own.
    ui::ButtonStyle glass = theme::GlassButton;
    glass.face = theme::Glass;
    // The banner's own tap passes false, so it navigates even to places that the growth sheet
    // would treat as in sight. The glow fills the whole button and is untouchable, which leaves
    // the taps to the button beneath it.
    return Button(bg, glass, Row({.grow = 1, .gap = 10}, reward, texts).Fill().Pad({10, 6, 14, 6}),
        UI_CLICK(OnClick_Reward, false))
        .Size(BannerSize.x, BannerSize.y)
        .Children({Stack({.style = theme::Selection}).Fill().Untouchable().As(glow),
            PointingHand(true).As(tutorial)});
}

// The texts are stored as finished strings, so a change of language has to run Refresh again. A
// change of day does so too, since waiting quests may no longer be claimable.
void UIQuest::Awake()
{
    BaseUI::Awake();
    PlayerEvents::Instance().guideProgressed.Subscribe(this, &UIQuest::Refresh);
    PlayerEvents::Instance().questReached.Subscribe(this, &UIQuest::AddClearQuest);
    ServerEvents::Instance().dayChanged.Subscribe(this, &UIQuest::Refresh);
    Localization::Instance().changed.Subscribe(this, &UIQuest::Refresh);
}

void UIQuest::Initialize()
{
    AnnounceWaitingQuests();
    Refresh();
}

// Puts a newly cleared quest at the front of its list, so the latest one is shown first. A quest
// already in the list keeps its place, and one reported while the lock check returns true is
// dropped.
void UIQuest::AddClearQuest(E::QuestType questType, const std::string& questIndex)
{
    std::vector<std::string>& cleared = clearQuestDict[questType];
    // The guide quest needs no list: it is shown whenever nothing else waits.
    if (questType == E::QuestType::Guide || Utility::ContentsLockCheck(E::LockType::quest) ||
        std::ranges::count(cleared, questIndex) > 0)
        return;
    cleared.insert(cleared.begin(), questIndex);
    Refresh();
}

// Daily quests go before repeat quests, and both before the guide quest. With two repeat quests
// and one daily quest waiting, the daily one is returned; once it is claimed, its list empties and
// the front repeat quest follows. The lists are pruned here, at the moment of choice, so a claim
// need not remove its own entry.
UIQuest::QuestId UIQuest::ChooseQuest()
{
    for (const E::QuestType type : {E::QuestType::Daily, E::QuestType::Repeat}) {
        std::vector<std::string>& cleared = clearQuestDict[type];
        // Claimed meanwhile, or left over from yesterday.
        std::erase_if(cleared,
            [type](const std::string& index) { return !Quest::Utility::CanClaim(type, index); });
        if (!cleared.empty())
            return {type, cleared.front()};
    }
    return {E::QuestType::Guide, Quest::Utility::GetCurrentGuideQuest().index};
}

bool UIQuest::CanClaim() const
{
    return Quest::Utility::CanClaim(currentQuest.type, currentQuest.index);
}

void UIQuest::Refresh()
{
    // Comes first, because CanClaim, ShowReward and ShowWaitingQuest read currentQuest.
    currentQuest = ChooseQuest();
    const bool isGuide = currentQuest.type == E::QuestType::Guide;
    const bool cleared = CanClaim();

    descText->SetText(Quest::Utility::GetDescFormat(currentQuest.type, currentQuest.index));
    // Holds for a cleared quest; ShowGuideQuest replaces it with the count, such as (3/10), while
    // the guide quest is unfinished.
    progressText->SetText(Loc("ui_text_clear"));
    progressText->SetColor(cleared ? theme::color::Gain : theme::color::Text);
    ShowReward(Quest::Utility::GetReward(currentQuest.type, currentQuest.index));
    glow->SetActive(cleared);
    glow->motion = isGuide ? Motion::Blink : Motion::None;
    guideQuestLevelText->SetActive(isGuide);
    otherQuestText->SetActive(!isGuide);
    if (isGuide)
        ShowGuideQuest(cleared);
    else
        ShowWaitingQuest();
}

void UIQuest::ShowGuideQuest(bool cleared)
{
    const QuestGuideInformation& quest = Quest::Utility::GetCurrentGuideQuest();
    const int level = PlayerUtil::GetPlayerInformation().guide_quest_level;
    guideQuestLevelText->SetText(Loc("ui_text_guide_level_format", level));
    // AnnounceGuideClear takes its text from descText, which Refresh has filled by now.
    if (cleared) {
        AnnounceGuideClear();
    } else {
        const int done = Quest::Utility::GetAmount(E::QuestType::Guide, quest.clear_type);
        progressText->SetText(Format("({0}/{1})", done, quest.clear_value));
    }

    const bool isBannerStep = TutorialManager::Instance().CurrentType() ==
        TutorialManager::Step{quest.clear_type, E::TutorialNavigationType::GuideQuest};
    // A cleared quest shows the hand at levels up to 2. An uncleared one shows it when the
    // tutorial's current step is the banner step for this quest's clear type.
    tutorial->SetActive(cleared ? level <= LastCoachedLevel : isBannerStep);
}

void UIQuest::ShowWaitingQuest()
{
    const bool isDaily = currentQuest.type == E::QuestType::Daily;
    otherQuestText->SetText(Loc(isDaily ? "ui_text_daily_quest" : "ui_text_repeat_quest"));
    tutorial->SetActive(false);
}

void UIQuest::ShowReward(const S::ItemStruct& reward)
{
    rewardIcon->ShowItem(reward);
    const std::string amount = ExtensionContainer::ToShortString(reward.amount);
    rewardIcon->SetText(currentQuest.type == E::QuestType::Guide ? "x" + amount : amount);

    const bool isHero = reward.type == E::ItemType::character;
    characterNameText->SetActive(isHero);
    if (isHero) {
        // The name lies along the card's top, where its job's mark would be covered.
        rewardIcon->HideJob();
        const std::string id = Utility::GetHeroId(reward.value);
        characterNameText->SetText(
            Loc(DataManager::Require<CharacterListInformation>(id).name_loc_id));
    }
}

// Refresh runs often while a cleared guide quest waits, yet the popup must open once. The exchange
// stores the current level and returns the old one: at level 9 an empty announcedLevel becomes 9
// and the popup opens, and on the next Refresh 9 equals 9 and nothing happens.
void UIQuest::AnnounceGuideClear()
{
    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    if (std::exchange(announcedLevel, player.guide_quest_level) == player.guide_quest_level)
        return;
    UIGuideQuestClearPopup::Open(descText->GetText());
    if (player.guide_quest_level == LoggedLevel) {
        BackendManager::Instance().GameLog().GameLogInsert(
            E::LogType::GuideClear9, {{"GuideClear9", player.playable_stage}});
    }
}

void UIQuest::OnClick_Reward(bool isCommonGrowth)
{
    PlayClickSound();
    // Quest and level are taken before the claim, so the log names the quest that was claimed even
    // if claiming moves the guide on.
    const QuestId quest = currentQuest;
    const int level = PlayerUtil::GetPlayerInformation().guide_quest_level;
    if (const auto reward = Quest::Utility::Claim(quest.type, quest.index)) {
        if (quest.type == E::QuestType::Guide) {
            BackendManager::Instance().GameLog().GameLogInsert(
                E::LogType::GuideClear, {{"GuideClear", level}});
        }
        BackendManager::Instance().Sync();
        // Must come before Initialize, which may put another quest's reward into the icon the
        // particles start from.
        SendParticles(*reward);
        AfterClaim(quest.type, *reward);
    } else if (quest.type == E::QuestType::Guide) {
        // Reached when there was nothing to claim. An unclaimable daily or repeat quest does
        // nothing here, and Initialize then replaces it.
        Navigate(isCommonGrowth);
    }
    Initialize();
}

void UIQuest::Test_Reward()
{
    const QuestId quest = currentQuest;
    if (quest.type == E::QuestType::Guide)
        UIGuideQuestClearPopup::Open(descText->GetText());
    AfterClaim(quest.type, Quest::Utility::ForceClaim(quest.type, quest.index));
    Initialize();
}

// Shared by the real claim and the test claim. Emptying announcedLevel lets the next cleared guide
// quest be announced whatever its level.
void UIQuest::AfterClaim(E::QuestType type, const S::ItemStruct& reward)
{
    if (type == E::QuestType::Guide) {
        announcedLevel.reset();
        TutorialManager::Instance().Restart();
    }
    if (reward.type == E::ItemType::character)
        UIRewardPopup::Open({reward});
    bg->Punch(0.08f);
}

void UIQuest::Navigate(bool isCommonGrowth)
{
    const QuestGuideInformation& quest = Quest::Utility::GetCurrentGuideQuest();
    // Completes the same step that ShowGuideQuest compares with the tutorial's current one. It is
    // done before the early return, so it also counts when the player stays on the growth sheet.
    TutorialManager::Instance().Complete({quest.clear_type, E::TutorialNavigationType::GuideQuest});
    if (isCommonGrowth) {
        bg->Punch(-0.08f);
        if (IsInSightOfGrowth(quest.goto_type))
            return;
    }
    Utility::Goto(
        quest.goto_type, true, Utility::ToText(quest.quest_desc_loc_id, quest.clear_value));
}

void UIQuest::SendParticles(const S::ItemStruct& reward)
{
    const auto* bar = UIManager::Instance().GetUI<UIPlayerInformation>();
    // Without the player bar, or without a counter for this item, no particles fly; the claim
    // itself is already done.
    if (ui::Widget* counter = bar ? bar->GetAttractor(reward.value) : nullptr) {
        const Vec2 origin = rewardIcon->CanvasRect().Center();
        CurrencyParticleAttractor::Spawn(Utility::GetItemIcon(reward), origin).Activate(*counter);
    }
}
