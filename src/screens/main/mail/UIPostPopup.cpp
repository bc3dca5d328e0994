/*
 * Lists the fetched mail and lets the player fetch it again once a wait has run out. Initialize
 * and the refresh button both call PostListGet and then build the rows from GetPosts, so the fetch
 * has to come first. The wait is kept in UTCTimer, not here, so closing the popup does not reset
 * it; opening fetches without regard to it.
 */
#include "screens/main/mail/UIPostPopup.h"

#include "core/ui/Kit.h"
#include "player/notices/RedNotiManager.h"
#include "screens/main/mail/UIPostItem.h"
#include "server/BackendManager.h"
#include "server/mail/BackendPost.h"
#include "server/time/UTCTimer.h"
#include "widgets/RefreshButton.h"

using namespace ui::nodes;

void UIPostPopup::Open()
{
    UIManager::Open<UIPostPopup>();
}

Node UIPostPopup::Layout()
{
    const Node empty =
        Column({.gap = theme::Gap, .align = Align::Center, .justify = Justify::Center},
            Image("Lobby/ui_icon_mail").Size(140).Alpha(0.6f).Animated(Motion::Bob),
            Label(Loc("ui_text_mail_empty"), theme::Body.Centered().Colored(theme::color::Muted)));
    return Dialog(Loc("ui_noti_contents_open_mail"), {.width = 660, .height = 820},
        List(itemList, {.style = theme::Well, .pad = 12, .gap = 8}, empty.As(emptyGroup)),
        Row({.gap = theme::Gap}, Label(Loc("ui_text_mail_hint"), theme::Muted).Grow(),
            RefreshButton(resetButton, resetTimeText, UI_CLICK(OnClick_ResetPost))));
}

void UIPostPopup::Initialize()
{
    BackendManager::Instance().Post().PostListGet();
    // Called once by hand so that the button shows the wait at once, before the first tick of the
    // subscription below.
    RefreshResetTime();
    UTCTimer::Instance().onSecondsAction.Subscribe(this, &UIPostPopup::RefreshResetTime);
    CreatePostItem();
}

void UIPostPopup::Close()
{
    RedNotiManager::Instance().CheckPost();
    BasePopup::Close();
}

void UIPostPopup::CreatePostItem()
{
    itemList->SetItems<UIPostItem>(BackendManager::Instance().Post().GetPosts().size(),
        [](UIPostItem& row, int index) { row.Initialize(index); });
}

void UIPostPopup::RefreshResetTime()
{
    ShowRefreshWait(*resetButton, *resetTimeText, UTCTimer::Instance().postRemainResetTime);
}

void UIPostPopup::OnClick_ResetPost()
{
    PlayClickSound();
    // A reference, so the assignment below starts the wait in the timer itself; while it is above
    // zero, a press plays its sound and does nothing more.
    int& remainResetTime = UTCTimer::Instance().postRemainResetTime;
    if (remainResetTime > 0)
        return;
    remainResetTime = UTCTimer::RefreshCoolDownSeconds;
    BackendManager::Instance().Post().PostListGet();
    CreatePostItem();
    RefreshResetTime();
    RedNotiManager::Instance().CheckPost();
}
