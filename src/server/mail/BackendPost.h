#pragma once

#include "core/types/S.h"
#include "engine/base/OrderedMap.h"
#include "services/backend/BackendTypes.h"

#include <set>

class BackendManager;

/// One mail. Its title and content are an operator's free text: their markup is drawn, and
/// nothing in them is taken for a text key.
struct Post {
    /// "2027-03-01 12:00:00".
    std::string GetExpirationDate() const;
    /// The attachments that the item table knows.
    std::vector<S::ItemStruct> GetItems() const;

    bool isCanReceive = false; ///< Its last attachment is an item.
    std::string title;
    std::string content;
    std::string inDate; ///< Its id.
    std::string expirationDate;
    OrderedMap<std::string, int> postReward; ///< Item_info id to count.
};

/// The player's mailbox. A received mail leaves the backend in the same write that stores its
/// items, so a crash in between gives the mail back instead of losing or doubling it.
class BackendPost {
public:
    explicit BackendPost(BackendManager& manager) : manager(manager) {}

    void Initialize() { PostListGet(PostType::Admin); }
    void PostListGet(PostType postType = PostType::Admin);
    /// Grants, saves and shows the items of the mail at that position of the list.
    void PostReceive(PostType postType, int index);
    const std::vector<Post>& GetPosts() const { return _postList; }

    /// Received, but not yet by a stored save.
    std::vector<std::string> UnsavedReceipts() const { return {unsaved.begin(), unsaved.end()}; }
    void OnReceiptsSaved(const std::vector<std::string>& inDates);
    void Forget();

private:
    BackendManager& manager;
    std::vector<Post> _postList;
    std::set<std::string> unsaved;
};
