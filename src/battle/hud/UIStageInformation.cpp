/*
 * Builds two panels that take turns on screen, the stage panel with the kill counter and the boss
 * panel with its bars, and moves between them on battle events. Awake makes the subscriptions: a
 * stage start shows the first panel, a boss spawn swaps it for the second, and the end of the
 * fight hides the second. OnStartStage copies the stage's number and kill goal, and the later
 * handlers read those copies, so a stage has to start before a refresh or a boss spawn means
 * anything. The bars and the countdown are left to a BossGauges component.
 */
#include "battle/hud/UIStageInformation.h"

#include "battle/BattleEvents.h"
#include "battle/enemies/BaseEnemy.h"
#include "battle/hud/BossGauges.h"
#include "battle/managers/StageManager.h"
#include "battle/popups/UIDepeatPopup.h"
#include "battle/popups/UIStageMovePopup.h"
#include "battle/stage/StageController.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;

namespace {

/// The first boss waits for the guide quest that asks for it.
constexpr int FirstBossGuideLevel = 3;
// The fill of the boss's bar, from 0 to 1, at or below which the alarm around it blinks.
constexpr float LowBossHp = 0.2f;
/// The slim row: the stage's number, the boss's bars, and the give-up button beside them, kept to
/// the left of the side buttons.
constexpr float SlimRowHeight = 60;
constexpr float SlimRowGap = 10;
constexpr float SlimStepWidth = 110;
/// Room for the boss's head at the left end of its bar.
constexpr float BossIconRoom = 36;
constexpr float SlimBarsWidth = 320;

constexpr Vec2 UnderPlayerBar{0, theme::PlayerBarHeight};

ui::Pin HeaderPin()
{
    return {ToFraction(Anchor::Top), ToFraction(Anchor::Top), UnderPlayerBar};
}

// Pins a panel by its bottom left corner. Offsets grow downwards, so the height is negated: a band
// that ends 500 above the bottom of the canvas gives an offset of -500.
ui::Pin FootPin(float bandFoot)
{
    return {
        ToFraction(Anchor::BottomLeft), ToFraction(Anchor::BottomLeft), {theme::Margin, -bandFoot}};
}

// Throws std::logic_error in a scene without a stage loop, so everything here that calls it
// belongs to stage scenes.
StageController& Controller()
{
    return StageManager::Instance().GetStageController();
}

} // namespace

Node UIStageInformation::Layout()
{
    // The boss's panel stands under the player bar, or at the foot of the band beside a sheet.
    return Stack(
        StagePanel().At(Anchor::Top, UnderPlayerBar), BossPanel().At(Anchor::Top, UnderPlayerBar))
        .Fill();
}

// Starts hidden, and the boss button in it too: OnStartStage shows the panel and RefreshStage
// decides on the button. The frame and fillback are named apart from the icon and the bar, so that
// the first stage can hide them alone.
Node UIStageInformation::StagePanel()
{
    return Column({.gap = 4, .align = Align::Center},
        Row({.height = 44, .gap = 8}, Stack(Image(stageIconImage).Size(36)).As(frame),
            Label(stageStepText, theme::Title.Sized(34))),
        Stack({.width = 284, .height = 30}, Stack(Bar(theme::YellowBar)).As(fillback).Fill(),
            Bar(stageFillImage, theme::YellowBar).Height(30),
            Label(enemyClearCountText, theme::Small),
            Button(stageMoveButton, theme::GlassButton, Image("UI/search").Size(32),
                UI_CLICK(OnClick_OpenStageMovePopup))
                .Size(56)
                .Outside(Anchor::Right, {12, -12})),
        Button(bossSpawnButton, theme::Red,
            Row({.gap = 8}, Image("Lobby/ui_icon_boss").Size(44),
                Label(Loc("ui_text_call_boss"), theme::Value)),
            UI_CLICK(OnClick_SpawnBoss))
            .Margin({0, 8, 0, 0})
            .Children({TutorialPointer({E::TutorialNavigationType::summon_boss})})
            .Animated(Motion::Pulse)
            .Hidden())
        .As(stageRoot)
        .Hidden();
}

// Starts hidden until OnBossSpawn. The bars come from BossGauges::Layout, which is handed the same
// two fields that Awake later gives to the component that drives them.
Node UIStageInformation::BossPanel()
{
    const ui::Style alarm{.radius = theme::Radius, .halo = theme::color::Short};
    return Column({.gap = 4, .align = Align::Center},
        Row({.height = 44}, Label(bossStepText, theme::Title.Sized(34))).As(bossStepRow),
        Stack(Stack({.style = alarm, .height = 32})
                  .As(bossHpEffectGO)
                  .Dock(Anchor::Top)
                  .Animated(Motion::Blink)
                  .Hidden(),
            BossGauges::Layout(bossHpFillImage, bossTimeFillImage).As(bossBars)),
        // To one side, since the boss and its damage numbers come down the middle.
        Button(giveUpButton, theme::Gray.Small(), Loc("ui_text_give_up"), UI_CLICK(GiveUp))
            .Self(Align::End))
        .As(bossRoot)
        .Hidden();
}

// Turns the standing boss panel from a column into a row and back by editing its boxes. The
// widgets stay the same ones, so this can happen in the middle of a fight without starting the
// gauges again.
void UIStageInformation::SetBesideSheet(bool besideSheet)
{
    // The new state is stored even as the old one is compared, and a repeated call ends here, so
    // footRoomChanged is raised only for a real change.
    if (std::exchange(isBesideSheet, besideSheet) == besideSheet)
        return;
    // Beside the sheet the stage's number, the bars and the give-up button stand in one row.
    ui::Box& box = bossRoot->EditBox();
    box.flow = besideSheet ? ui::Flow::Row : ui::Flow::Column;
    box.gap = besideSheet ? 12.f : 4.f;
    ui::Box& step = bossStepRow->EditBox();
    step.width = besideSheet ? SlimStepWidth : 0.f;
    // In the row the boss's head would overlap the stage's number, so 36 units are kept free
    // between the two.
    step.margin = besideSheet ? ui::Insets(0, 0, BossIconRoom, 0) : ui::Insets();
    bossBars->EditBox().width = besideSheet ? SlimBarsWidth : BossGauges::Width;
    box.height = besideSheet ? SlimRowHeight : 0.f;
    box.pin = besideSheet ? FootPin(bandFoot) : HeaderPin();
    // Comes last, when isBesideSheet is already set, so a listener that asks FootRoom gets the new
    // height.
    footRoomChanged.Emit();
}

// The height is kept even without a sheet, because SetBesideSheet needs it for its pin later. The
// panel itself moves only in its slim form; otherwise it would be pulled away from the player bar.
void UIStageInformation::SetBandFoot(float height)
{
    bandFoot = height;
    if (isBesideSheet)
        bossRoot->EditBox().pin = FootPin(bandFoot);
}

// Beside a sheet this is 60 + 10 = 70.
float UIStageInformation::FootRoom() const
{
    return isBesideSheet ? SlimRowHeight + SlimRowGap : 0.f;
}

void UIStageInformation::ShowBossRoot(bool shown)
{
    if (bossRoot->IsActiveSelf() == shown)
        return;
    bossRoot->SetActive(shown);
}

void UIStageInformation::Awake()
{
    BaseUI::Awake();
    // Set before the subscriptions, since the boss handlers use the gauges without a null check.
    gauges = &GetObject().AddComponent<BossGauges>(bossHpFillImage, bossTimeFillImage);

    BattleEvents& events = BattleEvents::Instance();
    events.stageStarted.Subscribe(this, &UIStageInformation::OnStartStage);
    events.stageRestarting.Subscribe(this, &UIStageInformation::StageInfomationDisable);
    events.bossSpawned.Subscribe(this, &UIStageInformation::OnBossSpawn);
    events.bossFightEnded.Subscribe(this, &UIStageInformation::EndBoss);
    // Raised for ordinary enemies as well, whose health must not reach the boss's bar.
    events.enemyDamaged.Subscribe(this, [this](BaseEnemy& enemy, const BigInt&, bool) {
        if (enemy.IsBoss)
            RefreshBoss(enemy.Hp(), enemy.MaxHp());
    });
    // Skipped while the stage panel is hidden. Before the first stage the goal is still 0, which
    // RefreshStage would take as met.
    PlayerEvents::Instance().locksChanged.Subscribe(this, [this] {
        if (stageRoot->IsActiveSelf())
            RefreshStage();
    });
}

void UIStageInformation::OnStartStage(const StageInformation& information)
{
    Controller().enemyClearCountingAction.SubscribeOnce(this, &UIStageInformation::RefreshStage);
    // The index is text, and std::stoi throws if it does not begin with a number.
    lastStageStep = std::stoi(information.index);
    lastEnemyClearCount = information.clear_value;

    // Stage 1 shows neither the stage selection nor the give-up button. The latter sits in the
    // boss panel, but is settled here, ahead of the fight.
    const bool isPastFirst = lastStageStep > 1;
    frame->SetActive(isPastFirst);
    fillback->SetActive(isPastFirst);
    stageMoveButton->SetActive(isPastFirst);
    giveUpButton->SetActive(isPastFirst);
    stageRoot->SetActive(true);
    stageStepText->SetText(Loc("ui_text_stage_step", lastStageStep));
    stageStepText->Punch();
    RefreshIcon();
    RefreshStage();
}

// A stage below the highest playable one is a repeat: playing 4 with 5 playable shows the repeat
// icon, playing 5 the climbing one.
void UIStageInformation::RefreshIcon()
{
    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    stageIconImage->SetSprite(player.playing_stage < player.playable_stage
            ? "Lobby/ui_icon_stage_repeat"
            : "Lobby/ui_icon_stage_climb");
}

void UIStageInformation::RefreshStage()
{
    // Kills beyond the goal are cut off, so 34 kills for a goal of 30 read 30/30.
    const int kills = std::min(Controller().GetCurrentEnemyClearCount(), lastEnemyClearCount);
    const bool isMet = kills >= lastEnemyClearCount;
    enemyClearCountText->SetText(Format("{0}/{1}", kills, lastEnemyClearCount));
    // A met goal sets the bar full without dividing, which also covers a goal of 0.
    stageFillImage->SetValue(
        isMet ? 1 : static_cast<float>(kills) / static_cast<float>(lastEnemyClearCount));
    if (isMet)
        RefreshIcon();

    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    // A new player on stage 1 with the guide quest at level 2 gets no button even at a full count.
    // From level 3, or once stage 2 is playable, the count alone decides.
    bossSpawnButton->SetActive(
        isMet && (player.playable_stage > 1 || player.guide_quest_level >= FirstBossGuideLevel));
}

void UIStageInformation::OnBossSpawn(BaseEnemy& boss)
{
    // The stage selection must not stay open over a fight. OnClick_OpenStageMovePopup keeps the
    // same rule by not opening it while there is a boss.
    if (auto* selection = UIManager::Instance().FindOpenPopup<UIStageMovePopup>())
        selection->Close();
    stageRoot->SetActive(false);
    bossSpawnButton->SetActive(false);
    // Clears an alarm that the last fight may have left on.
    bossHpEffectGO->SetActive(false);
    ShowBossRoot(true);
    bossStepText->SetText(Loc("ui_text_stage_step", lastStageStep));

    const float timeLimit = DataManager::Require<StageInformation>(lastStageStep).boss_time;
    // The callback ends the fight in the controller before the popup opens. It captures nothing
    // and looks the controller up when it runs.
    gauges->Begin(boss.MaxHp(), timeLimit, [] {
        Controller().EndBoss();
        UIDepeatPopup::Open(true, false);
    });
}

void UIStageInformation::RefreshBoss(const BigInt& hp, const BigInt& maxHp)
{
    gauges->Refresh(hp, maxHp);
    // Read back from the bar, so the gauges have to be refreshed first. A fill of 0.15 blinks,
    // while 0.5 does not, nor does an empty bar.
    const float fill = bossHpFillImage->GetValue();
    bossHpEffectGO->SetActive(fill > 0 && fill <= LowBossHp);
}

// The stage panel does not come back here; the next OnStartStage shows it.
void UIStageInformation::EndBoss()
{
    ShowBossRoot(false);
    gauges->End();
}

// Takes the panel down and stops the gauges before the controller ends the fight.
void UIStageInformation::GiveUp()
{
    PlayClickSound();
    EndBoss();
    Controller().EndBoss();
}

void UIStageInformation::OnClick_OpenStageMovePopup()
{
    if (!Controller().GetCurrentBoss())
        UIStageMovePopup::Open();
}

// The button is not hidden here: that waits for the bossSpawned event, which leads to OnBossSpawn.
void UIStageInformation::OnClick_SpawnBoss()
{
    PlayClickSound();
    Controller().SpawnBoss();
}
