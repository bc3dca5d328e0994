/*
 * Draws one mailbox row and opens its mail when pressed. Initialize looks the mail up by position
 * in the fetched list and fills the labels and the tile; the row keeps just that position, which a
 * click passes to UIPostRewardPopup. Rows therefore need filling again after the list changes, or
 * a position could name another mail.
 */
#include "screens/main/mail/UIPostItem.h"

#include "core/ui/Kit.h"
#include "screens/main/mail/UIPostRewardPopup.h"
#include "server/BackendManager.h"
#include "server/mail/BackendPost.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

namespace {

constexpr float TileSide = 104;

/// A row shows the letter's beginning on one line; the opened mail shows the rest.
std::string OnOneLine(std::string text)
{
    // This changes a by-value copy, so the stored mail keeps its line breaks for the opened view.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

} // namespace

Node UIPostItem::Layout()
{
    const Node face =
        Row({.grow = 1, .gap = 16}, Embed(item, TileSide, UIInventoryItem::Tap::SimpleDetail),
            IconTile("Lobby/ui_icon_mail", TileSide).As(letter),
            Column({.grow = 1, .gap = 4}, Label(titleText, theme::Heading.External().Cut(1)),
                Label(descText, theme::Muted.External().Cut(1)),
                Row({.gap = 6}, Image("UI/clock").Size(22),
                    Label(inDateText, theme::Small.Colored(theme::color::Info)))),
            Image("UI/arrow_right").Size(32));
    return Button(theme::CardButton, face, UI_CLICK(OnClick_OpenRecievePopup));
}

void UIPostItem::Initialize(int postIndex)
{
    index = postIndex;
    const std::vector<Post>& posts = BackendManager::Instance().Post().GetPosts();
    if (index >= std::ssize(posts))
        return;
    const Post& post = posts[static_cast<std::size_t>(index)];
    titleText->SetText(OnOneLine(post.title));
    descText->SetText(OnOneLine(post.content));
    inDateText->SetText(post.GetExpirationDate());

    const std::vector<S::ItemStruct> attached = post.GetItems();
    // Exactly one of the two shows: the first attachment's tile, or the letter icon when nothing
    // is attached.
    item->SetActive(!attached.empty());
    letter->SetActive(attached.empty());
    if (attached.empty())
        return;
    item->InitializeInFull(attached.front());
}

void UIPostItem::OnClick_OpenRecievePopup()
{
    PlayClickSound();
    UIPostRewardPopup::Open(index);
}
