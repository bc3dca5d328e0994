/*
 * Keeps the list of mails and turns a received one into granted items. `PostReceive` claims the
 * mail at the backend, checks that all its items can be granted, grants them and asks for a save.
 * Until `OnReceiptsSaved` confirms that save, the mail's id stays in `unsaved`, which keeps a
 * fresh fetch from listing it a second time.
 */
#include "server/mail/BackendPost.h"

#include "data/DataManager.h"
#include "data/tables/ItemTables.h"
#include "engine/base/Log.h"
#include "player/Counting.h"
#include "player/notices/RedNotiManager.h"
#include "player/rules/Items.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "services/backend/BackendClient.h"
#include "widgets/UIRewardPopup.h"

namespace {

Post ToPost(const Mail& mail)
{
    Post post{.title = mail.title,
        .content = mail.content,
        .inDate = mail.inDate,
        .expirationDate = mail.expirationDate};
    for (const MailItem& item : mail.items) {
        post.isCanReceive = item.chartName == MailItem::ItemChart;
        if (post.isCanReceive)
            AddToCount(post.postReward[item.index], item.itemCount);
        else
            Log::Warning("Mail {} holds an item of the chart {}", mail.inDate, item.chartName);
    }
    return post;
}

/// None when any of the items is something that the game could not grant.
std::optional<std::vector<S::ItemStruct>> ToDrops(const std::vector<MailItem>& items)
{
    // All or nothing: if the first item is fine and the second has a count of 0, the first is not
    // granted either.
    std::vector<S::ItemStruct> drops;
    for (const MailItem& item : items) {
        const auto* row = DataManager::GetData<ItemInformation>(item.index);
        if (item.chartName != MailItem::ItemChart || !row || item.itemCount <= 0)
            return std::nullopt;
        drops.push_back(Utility::GetItemStruct(*row, item.itemCount));
        if (!Utility::CanGetDrop(drops.back()))
            return std::nullopt;
    }
    return drops;
}

} // namespace

std::string Post::GetExpirationDate() const
{
    // "2027-03-01T12:00:00.000Z" is cut at the last dot, and its T becomes a space. Without a dot,
    // `rfind` gives `npos` and the whole text is kept.
    std::string text = expirationDate.substr(0, expirationDate.rfind('.'));
    std::ranges::replace(text, 'T', ' ');
    return text;
}

std::vector<S::ItemStruct> Post::GetItems() const
{
    std::vector<S::ItemStruct> items;
    for (const auto& [id, count] : postReward) {
        if (const auto* row = DataManager::GetData<ItemInformation>(id))
            items.push_back(Utility::GetItemStruct(*row, count));
    }
    return items;
}

void BackendPost::PostListGet(PostType postType)
{
    const auto list = manager.services.backend.Call(&Backend::GetPostList, postType);
    if (!list.IsSuccess()) {
        manager.Error().Fail("Fetching the mail", list);
        return;
    }
    // Cleared only after a successful fetch, so a failure leaves the previous list in place.
    _postList.clear();
    for (const Mail& mail : list.value)
        if (!unsaved.contains(mail.inDate))
            _postList.push_back(ToPost(mail));
    // The red dot counts this list, which the title fetches before any screen asks about it.
    RedNotiManager::Instance().CheckPost();
}

void BackendPost::PostReceive(PostType postType, int index)
{
    // With 3 mails the positions 0 to 2 are valid, and others are logged. An empty list is passed
    // over in silence.
    if (index < 0 || index >= std::ssize(_postList)) {
        if (!_postList.empty())
            Log::Error("There is no mail {} among {}", index, _postList.size());
        return;
    }
    const auto post = _postList.begin() + index;
    const auto items = manager.services.backend.Call(&Backend::ReceivePost, postType, post->inDate);
    if (!items.IsSuccess()) {
        manager.Error().Fail("Receiving a mail", items, ErrorKey::BadPost);
        return;
    }
    const auto drops = ToDrops(items.value);
    if (!drops) {
        Log::Warning("Mail {} holds an item that cannot be granted", post->inDate);
        manager.Error().SetError(ErrorKey::BadPost);
        return;
    }
    // Copied because the erase destroys the post that the iterator points to, while its id is
    // still needed below.
    const std::string inDate = post->inDate;
    _postList.erase(post);
    Utility::GetDrops(*drops);
    // The receipt joins the granted items before `Sync`, so that one save can store both. Added
    // later, it could miss a save that already held the items, and the backend would still offer
    // the mail.
    unsaved.insert(inDate);
    manager.Sync();
    if (!drops->empty())
        UIRewardPopup::OpenByGroup(*drops);
}

void BackendPost::OnReceiptsSaved(const std::vector<std::string>& inDates)
{
    // Just the ids that the save carried are removed, since a mail received while it was under way
    // still waits for the next one.
    for (const std::string& inDate : inDates)
        unsaved.erase(inDate);
}

void BackendPost::Forget()
{
    _postList.clear();
    unsaved.clear();
}
