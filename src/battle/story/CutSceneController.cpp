/*
 * Tells a story as a pile of pages that are all built hidden and then turned one at a time.
 * currentImageIndex ties the parts together: it picks the page, its picture, its dot and its
 * sound. ShowPage reveals a page and starts the routine that brings the next button back after a
 * delay; OnClick_Next advances the index and calls ShowPage again. Both ways out end in a request
 * for the battle scene.
 */
#include "battle/story/CutSceneController.h"

#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Kit.h"
#include "engine/graphics/Painter.h"
#include "server/BackendManager.h"
#include "server/reports/BackendGameLog.h"

using namespace ui::nodes;

namespace {

// Longer than SlideSeconds, so the pages turned away have finished sliding and are hidden before
// another click can move them.
constexpr float ButtonDelay = 0.8f;
constexpr float SlideSeconds = 0.3f;
constexpr float Slide = 1100;
constexpr float LateSlide = 1400;
// Counts from 0: turning to page 4 slides by 1100, turning to page 5 or 6 by 1400.
constexpr int FirstLatePage = 5;
/// A picture creeps closer while it is looked at.
constexpr float DriftScale = 1.05f;
constexpr float DriftSeconds = 6;
constexpr float UnreadDotAlpha = 0.25f;

std::string PictureOf(int page)
{
    return Format("Story/page_{0}", page);
}

void GoToBattle()
{
    SceneManager::Instance().LoadSceneStandard(SceneName::InGame);
}

} // namespace

Node CutSceneController::Layout()
{
    const auto dot = [this](int) {
        return Stack(
            {.style = {.top = theme::color::Accent, .radius = 8}, .width = 16, .height = 16})
            .Alpha(UnreadDotAlpha)
            .As(dots);
    };
    return Stack({.style = theme::Page},
        Stack(Each(PageCount, [this](int page) { return PageNode(page); })).Fill(),
        Row({.gap = theme::Gap}, Each(PageCount, dot)).At(Anchor::Bottom, {0, -156}),
        Button(skipButton, theme::Gray.Small(), Loc("ui_cutscene_skip"), UI_CLICK(OnClick_Skip))
            .Width(140)
            .At(Anchor::BottomLeft, {32, -56}),
        Button(nextButton, theme::Yellow, Label(text, theme::Heading), UI_CLICK(OnClick_Next))
            .Size(280, 88)
            .At(Anchor::Bottom, {0, -40}))
        .Fill();
}

Node CutSceneController::PageNode(int page)
{
    // The clipping keeps the picture inside its card while the drift enlarges it.
    return Stack({.style = theme::Card, .width = 680, .height = 1060, .pad = 0},
        Stack(Image(pictures, PictureOf(page), Fit::Cover).Fill()).Fill().Margin(8).Clipped(),
        Label(Loc(Format("ui_cutscene_page_{0}", page)), theme::Heading.Centered().Wrapped())
            .Size(600, 160)
            .At(Anchor::Bottom, {0, -24}))
        .At(Anchor::Top, {0, 24})
        .As(images)
        .Hidden();
}

void CutSceneController::Paint(Painter& painter) const
{
    BaseUI::Paint(painter);
    // Drawn unseen, so that the next picture is ready by the time the page is turned.
    if (const int next = currentImageIndex + 1; next < PageCount && nextButton->IsActive()) {
        const Sprite picture(PictureOf(next));
        const Vec2 room = pictures[currentImageIndex]->Frame().Size();
        // The larger ratio fills the room on both axes: a 500 by 500 picture in a 600 by 1000 room
        // gives max(1.2, 2) = 2, and so is drawn 1000 by 1000.
        const float cover = std::max(room.x / picture.Size().x, room.y / picture.Size().y);
        painter.DrawSprite(
            picture, Rect::FromCorners({}, picture.Size() * cover), {.tint = Color::Clear});
    }
}

void CutSceneController::OnEnable()
{
    BaseUI::OnEnable();
    ShowPage();
}

void CutSceneController::ShowPage()
{
    ui::Widget& page = *images[currentImageIndex];
    // Goes to the back of the pile, so the page that is sliding away still covers it at first.
    page.GetObject().SetSiblingIndex(0);
    page.SetActive(true);
    pictures[currentImageIndex]->ScaleTo(DriftScale, DriftSeconds).SetEase(Ease::OutSine);
    dots[currentImageIndex]->alpha = 1;
    dots[currentImageIndex]->Punch(0.6f);
    // Sounds count from 1 and pictures from 0: the first page shows page_0 and plays Story_1.
    SoundManager::Instance().PlayOneShot(Format("Story_{0}", currentImageIndex + 1));
    nextButton->SetActive(false);
    StartRoutine(CoShowNextButton());
}

Routine CutSceneController::CoShowNextButton()
{
    co_await WaitForSeconds(ButtonDelay);
    const bool isLast = currentImageIndex == PageCount - 1;
    text->SetText(isLast ? ui::Text("Go To Play!") : Loc("ui_cutscene_next"));
    nextButton->SetActive(true);
}

void CutSceneController::OnClick_Next()
{
    // Comes before the click sound, which it would otherwise silence.
    SoundManager::Instance().StopEffects();
    PlayClickSound();
    // Leaves before the index grows, since images has no entry for PageCount.
    if (currentImageIndex == PageCount - 1) {
        GoToBattle();
        return;
    }

    ++currentImageIndex;
    const Vec2 climb{0, currentImageIndex >= FirstLatePage ? -LateSlide : -Slide};
    for (int earlier = 0; earlier < currentImageIndex; ++earlier) {
        ui::Widget& page = *images[earlier];
        page.OffsetTo(page.GetObject().LocalPosition() + climb, SlideSeconds).OnComplete([&page] {
            page.SetActive(false);
        });
    }
    ShowPage();
}

void CutSceneController::OnClick_Skip()
{
    PlayClickSound();
    BackendManager::Instance().GameLog().GameLogInsert(
        E::LogType::CutSceneSkip, {{"CutSceneSkip", 1}});
    // The switch waits for the end of the frame, so the button is hidden to keep a second click
    // from logging another skip.
    skipButton->SetActive(false);
    GoToBattle();
}
