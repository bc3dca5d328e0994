/*
 * Builds and plays a two-second cut-in for a boss, then closes itself and calls the caller's
 * action. Open fills the texts and the figure from either the stage table or the dungeon, lays the
 * tweens on a timeline and starts the closing routine. The timeline and the routine do not wait
 * for each other: they agree only because both count from ShowSeconds.
 */
#include "battle/popups/UIBossAppearPopup.h"

#include "battle/dungeon/DungeonManager.h"
#include "battle/popups/PopupEffects.h"
#include "core/system/Fixed.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "engine/graphics/CanvasSize.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"

using namespace ui::nodes;

namespace {

// Covers the whole show, with entry and exit inside it: the parts arrive by 0.35, hold still until
// 1.75 and are gone at 2.
constexpr float ShowSeconds = 2;
constexpr float EnterSeconds = 0.35f;
constexpr float LeaveSeconds = 0.25f;
constexpr float Tilt = -5;

constexpr ui::Style Band{.top = Color::Hex(0xd8394a),
    .bottom = Color::Hex(0x5c1a45),
    .outline = 6,
    .ink = theme::color::Ink,
    .halo = theme::color::Shade};

} // namespace

void UIBossAppearPopup::Open(bool isDungeon, const std::function<void()>& onCloseAction)
{
    if (UIManager::Instance().FindOpenPopup<UIBossAppearPopup>())
        return;
    auto& popup = UIManager::Instance().CreatePopup<UIBossAppearPopup>();
    if (isDungeon)
        popup.ShowDungeonBoss();
    else
        popup.ShowStageBoss();
    popup.Animate();
    popup.StartRoutine(popup.CoClose(onCloseAction));
}

Node UIBossAppearPopup::Layout()
{
    const auto stripe = [](Anchor edge) {
        return Stack({.style = {.top = theme::color::Accent}, .height = 6})
            .Margin({0, 14})
            .Dock(edge);
    };
    // Band, figure and words are siblings, so Animate can squash the band to nothing in height
    // without squashing the text or the boss.
    return Stack({.width = CanvasSize::Width, .height = 220},
        Stack({.style = Band, .width = 840, .height = 220}, stripe(Anchor::Top),
            stripe(Anchor::Bottom))
            .At(Anchor::Center)
            .As(band),
        Stack({.width = 300, .height = 290}, Rays(460, theme::color::Accent.WithAlpha(0.7f)),
            Actor(spine).Fill())
            .At(Anchor::BottomRight, {-28, -16})
            .As(figure),
        Column({.width = 350, .align = Align::Center}, Label(stageText, theme::Heading),
            Label(Loc("ui_text_boss_appear"), theme::Display.Sized(72)).Animated(Motion::Pulse),
            Label(nameText, theme::Heading))
            .At(Anchor::Left, {theme::Margin, 12})
            .As(words))
        .At(Anchor::Top, {0, 330})
        .Untouchable();
}

void UIBossAppearPopup::ShowStageBoss()
{
    const int stage = PlayerUtil::GetPlayerInformation().playing_stage;
    stageText->SetText(Loc("ui_text_stage_step", stage));
    ShowBoss(DataManager::Require<StageInformation>(stage).boss_id);
}

void UIBossAppearPopup::ShowDungeonBoss()
{
    const DungeonManager& dungeon = DungeonManager::Instance();
    stageText->SetText(dungeon.GetTitle());
    ShowBoss(dungeon.GetCurrentDungeonData().dungeon_boss_id);
}

void UIBossAppearPopup::ShowBoss(const std::string& enemyId)
{
    const auto& boss = DataManager::Require<EnemyInformation>(enemyId);
    nameText->SetText(Loc(boss.name_loc_id));
    spine->SetFigure(boss.prefab_name + "_front");
    // Clips are tried in order of preference and the first that plays ends the search; a figure
    // with none of them is left as SetFigure put it.
    for (const char* clip : {"idle", "move", "idle1"})
        if (spine->Play(clip))
            break;
}

void UIBossAppearPopup::Animate()
{
    constexpr float LeaveAt = ShowSeconds - LeaveSeconds;
    const Tween timeline = Tween::Sequence(this);

    Object& strip = band->GetObject();
    strip.SetLocalRotation(Tilt);
    strip.SetLocalScale({1, 0});
    timeline.Insert(0, Tween::Scale(this, strip, 1, EnterSeconds).SetEase(Ease::OutBack));
    timeline.Insert(
        LeaveAt, Tween::Scale(this, strip, Vec2{1, 0}, LeaveSeconds).SetEase(Ease::InBack));

    // The words and the boss cross the band from opposite sides.
    const auto cross = [&](Object& part, float side) {
        // With side -1 a part starts one canvas width before its place, rests at zero and leaves
        // one width beyond it; side 1 runs the other way. Taking the direction from Tilt keeps the
        // path parallel to the slanted band.
        const Vec2 away = Vec2::FromAngle(Tilt) * (side * CanvasSize::Width);
        part.SetLocalPosition(away);
        timeline.Insert(0, Tween::LocalMove(this, part, {}, EnterSeconds).SetEase(Ease::OutCubic));
        timeline.Insert(
            LeaveAt, Tween::LocalMove(this, part, -away, LeaveSeconds).SetEase(Ease::InCubic));
    };
    words->GetObject().SetLocalRotation(Tilt);
    cross(words->GetObject(), -1);
    cross(figure->GetObject(), 1);
}

// The action is taken by value because the coroutine outlives the call to Open, which received it
// by reference.
Routine UIBossAppearPopup::CoClose(std::function<void()> onCloseAction)
{
    co_await Fixed::FixedWaitForSeconds(ShowSeconds);
    Close();
    // Calling an empty std::function throws, so this test lets a caller pass none.
    if (onCloseAction)
        onCloseAction();
    PopupEffects::LetHeroSay("talk_boss_");
}
