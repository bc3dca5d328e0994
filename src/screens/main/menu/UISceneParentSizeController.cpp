/*
 * Frames the battle's view and slides its foot up and down as sheets open and close. Activate and
 * the stage's footRoomChanged both lead to Settle, which tweens one pair of numbers, and MoveFoot
 * applies each step to the padding, the stage and bannerMoved. Layout sets the resting values that
 * Initialize hands to the stage, so it has to run first.
 */
#include "screens/main/menu/UISceneParentSizeController.h"

#include "core/ui/Kit.h"
#include "screens/main/guide/UIQuest.h"
#include "screens/main/menu/UIMainMenu.h"

using namespace ui::nodes;

namespace {

/// What the hero cards and the fortress's health bar take above the menu.
constexpr float PartyHeight = 168;
constexpr float SlideSeconds = 0.3f;

// With 168 covered, the bottom inset is the menu's height plus 178.
ui::Insets ViewInsets(float covered)
{
    constexpr float margin = UISceneParentSizeController::BannerMargin;
    return {0, 0, margin, theme::MenuHeight + covered + margin};
}

/// An unseen button that closes every popup.
class UIMainMenuClose : public ui::View {
protected:
    Node Layout() override { return Button(theme::Bare, Node{}, {"Close", Close}).Fill(); }

private:
    static void Close()
    {
        if (UIMainMenu* menu = UIMainMenu::Find())
            menu->AllPopupClose(false);
    }
};

} // namespace

Node UISceneParentSizeController::Layout()
{
    footTarget = ViewInsets(PartyHeight).bottom;
    footAndRoom = {footTarget, 0};
    return Column({.pad = ViewInsets(PartyHeight), .align = Align::End, .justify = Justify::End},
        Embed<UIMainMenuClose>().Fill().Hidden().As(closeArea), Embed<UIQuest>())
        .Fill()
        .As(sceneParentRT);
}

void UISceneParentSizeController::Initialize()
{
    stage = UIManager::Instance().GetUI<UIStageInformation>();
    if (!stage)
        return;
    stage->SetBandFoot(footAndRoom.x);
    stage->footRoomChanged.SubscribeOnce(this, [this] { Settle(); });
}

void UISceneParentSizeController::Activate(bool isPopupOpen, float sheetHeight)
{
    closeArea->SetActive(isPopupOpen);
    sceneParentRT->EditBox().pad.right = isPopupOpen ? SheetBannerMargin : BannerMargin;
    footTarget = ViewInsets(isPopupOpen ? sheetHeight : PartyHeight).bottom;
    Settle();
}

void UISceneParentSizeController::Settle()
{
    // Without a stage there is no boss's row to make room for.
    const Vec2 to{footTarget, stage ? stage->FootRoom() : 0};
    // The old slide ends first, so that two never write the same pair. The new one starts from
    // wherever footAndRoom has got to, so a change midway does not jump.
    slide.Kill();
    slide = Tween::To(this, footAndRoom, to, SlideSeconds, [this](Vec2 now) {
        MoveFoot(now);
    }).SetUnscaled();
}

void UISceneParentSizeController::MoveFoot(Vec2 now)
{
    footAndRoom = now;
    // The banner clears the boss's row too, while the stage gets the foot's height alone.
    sceneParentRT->EditBox().pad.bottom = now.x + now.y;
    if (stage)
        stage->SetBandFoot(now.x);
    bannerMoved.Emit(now.x + now.y);
}
