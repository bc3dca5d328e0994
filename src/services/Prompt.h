#pragma once

#include <functional>
#include <utility>

/// A question that a stand-in service puts to the player, who answers it on a screen that this
/// layer cannot see. Each question is answered exactly once; an empty `Reply` means "cancelled".
template <class Question, class Reply>
class Prompt {
public:
    /// Shows the question. Set by the application.
    std::function<void(const Question&)> present;

    void Ask(const Question& question, std::function<void(Reply)> onReply)
    {
        if (IsOpen() || !present) {
            onReply(Reply{});
            return;
        }
        waiting = std::move(onReply);
        present(question);
    }

    /// Does nothing when no question is open.
    void Answer(Reply reply)
    {
        if (const auto onReply = std::exchange(waiting, nullptr))
            onReply(std::move(reply));
    }
    bool IsOpen() const { return waiting != nullptr; }

private:
    std::function<void(Reply)> waiting;
};
