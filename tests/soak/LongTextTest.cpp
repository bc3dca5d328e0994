// Texts far longer than anyone writes: a mail that fills the mailbox's line and its page.
#include "SoakGame.h"
#include "engine/base/TemporaryFolder.h"
#include "services/local/BackendOperator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace {

using Seconds = std::chrono::duration<double>;

/// The longest that the game's thread spent on one frame while `lines` ran.
Seconds LongestFrame(SoakGame& game, std::initializer_list<std::string_view> lines)
{
    auto last = std::chrono::steady_clock::now();
    Seconds longest{0};
    const SubscriptionId watch = game.session.afterFrame.Subscribe([&] {
        const auto now = std::chrono::steady_clock::now();
        longest = std::max<Seconds>(longest, now - last);
        last = now;
    });
    game.Run(lines);
    game.session.afterFrame.Unsubscribe(watch);
    return longest;
}

std::string Words(std::size_t length, std::string_view word)
{
    std::string text;
    while (text.size() + word.size() <= length)
        text += word;
    return text + std::string(length - text.size(), 'x');
}

TEST(LongText, AMailOfAnyLengthOpensWithoutStoppingTheBattle)
{
    const TemporaryFolder folder;
    SoakGame game(folder.Path(), 1, UsualStart());
    game.Run({"enter", "dismiss", "set PlayerInformation/guide_quest_level 100"});
    struct Case {
        const char* name;
        std::size_t title;
        std::size_t content;
        bool stored;  ///< written into the database, past what the backend takes
        Seconds most; ///< far above what it takes, for slow and sanitized builds
    };
    for (const Case& mail : {Case{"the longest allowed", MailDraft::LongestTitle,
                                 MailDraft::LongestContent, false, Seconds(0.25)},
             Case{"120 KB each", 120'000, 120'000, true, Seconds(1)},
             Case{"a 1 MB content", 200, 1'000'000, true, Seconds(5)}}) {
        SCOPED_TRACE(mail.name);
        // Words with numbers in them, which never break, and one long word, which must.
        const auto text = [](std::size_t length, std::string_view words) {
            return Words(length / 2, words) + std::string(length - length / 2, 'a');
        };
        const std::string title = text(mail.title, "Lantern <b>x15.00A</b> ");
        const std::string content = text(mail.content, "<color=red>등불</color> 1,234 ");
        nlohmann::json draft{{"title", "short"}, {"items", {{"dia", 1}}}};
        if (!mail.stored)
            draft = {{"title", title}, {"content", content}, {"items", {{"dia", 1}}}};
        game.Run({"mail " + draft.dump()});
        if (mail.stored) {
            SQLite::Database db((folder.Path() / "backend.db").string(), SQLite::OPEN_READWRITE);
            SQLite::Statement update(
                db, "UPDATE mail SET title = ?, content = ? WHERE id = (SELECT max(id) FROM mail)");
            update.bind(1, title);
            update.bind(2, content);
            ASSERT_EQ(update.exec(), 1);
        }
        const Seconds mailbox =
            LongestFrame(game, {"tap UIOption/Mail", "until UIPostPopup/itemList[0] 5"});
        const Seconds letter = LongestFrame(
            game, {"tap UIPostPopup/itemList[0]/OpenRecievePopup", "until UIPostRewardPopup 5"});
        std::cout << mail.name << ": the mailbox opens in a frame of " << mailbox.count() * 1000
                  << " ms, the mail in one of " << letter.count() * 1000 << " ms\n";
        // Laid out in time linear in the text; it took 1.4 s and 7.1 s at 120 KB, 85 s at 1 MB.
        EXPECT_LT(mailbox, mail.most);
        EXPECT_LT(letter, mail.most);
        game.Run({"dismiss"});
    }
}

} // namespace
