/*
 * Shows one mail in full and takes or discards it. Open passes a position to Initialize, which
 * reads the mail from the fetched list, fills the texts and adds a tile per attachment. The button
 * sends the same position to PostReceive, so it has to name the same mail then as it did on
 * opening.
 */
#include "screens/main/mail/UIPostRewardPopup.h"

#include "core/ui/Kit.h"
#include "player/notices/RedNotiManager.h"
#include "screens/main/mail/UIPostPopup.h"
#include "server/BackendManager.h"
#include "server/mail/BackendPost.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

void UIPostRewardPopup::Open(int index)
{
    if (auto* popup = UIManager::OpenNew<UIPostRewardPopup>())
        popup->Initialize(index);
}

Node UIPostRewardPopup::Layout()
{
    const Node letter = Column({.style = theme::Bubble, .pad = 24, .gap = theme::Gap},
        Label(titleText, theme::Speech.Sized(30).Wrapped().External()),
        Label(descText, theme::Speech.Wrapped().External()));
    return Dialog(Loc("ui_text_mail"), {.width = 600},
        Scroll({.gap = theme::Gap}, letter.MinSize(0, 200),
            Wrap({.style = theme::Well, .pad = 16, .gap = theme::Gap, .justify = Justify::Center})
                .As(contents))
            .MaxHeight(800),
        Row({.gap = 6, .justify = Justify::Center}, Image("UI/clock").Size(22),
            Label(inDateTimeText, theme::Small.Colored(theme::color::Info))),
        Button(
            receiveButton, theme::Green, Loc("ui_text_mail_receive"), UI_CLICK(OnClick_PostRecieve))
            .Width(300)
            .Self(Align::Center));
}

void UIPostRewardPopup::Initialize(int postIndex)
{
    index = postIndex;
    // at() throws std::out_of_range for a position outside the list: with 3 mails, 3 does, and so
    // does -1, which the cast turns into a huge value.
    const Post& post =
        BackendManager::Instance().Post().GetPosts().at(static_cast<std::size_t>(index));
    titleText->SetText(post.title);
    inDateTimeText->SetText("~" + post.GetExpirationDate());
    descText->SetText(post.content);

    const std::vector<S::ItemStruct> attached = post.GetItems();
    contents->Clear();
    contents->SetActive(!attached.empty());
    for (const S::ItemStruct& item : attached) {
        auto& tile = contents->Add<UIInventoryItem>(
            ItemTile::DefaultSide, UIInventoryItem::Tap::SimpleDetail);
        tile.InitializeInFull(item);
    }
    // Mail without attachments goes through the same click handler; just the caption differs.
    if (attached.empty())
        receiveButton->SetText(Loc("ui_text_mail_discard"));
}

void UIPostRewardPopup::OnClick_PostRecieve()
{
    PlayClickSound();
    BackendManager::Instance().Post().PostReceive(PostType::Admin, index);
    // An open mailbox holds rows by position, so they are rebuilt after the receive call, from the
    // list as that call leaves it.
    if (auto* mailbox = UIManager::Instance().FindOpenPopup<UIPostPopup>())
        mailbox->CreatePostItem();
    RedNotiManager::Instance().CheckPost();
    Close();
}
