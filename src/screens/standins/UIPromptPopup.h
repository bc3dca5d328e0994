#pragma once

#include "core/ui/BasePopup.h"
#include "engine/scene/World.h"

#include <functional>

/// The screen of a stand-in service, which owes that service exactly one reply. Going away by any
/// other road than `Answer`, a change of scene included, gives the empty reply: "cancelled".
template <class Reply>
class UIPromptPopup : public BasePopup {
public:
    explicit UIPromptPopup(std::function<void(Reply)> onReply) : onReply(std::move(onReply)) {}

    void Close() override { Answer(Reply{}); }
    void OnDestroy() override
    {
        if (!World::Current().IsEnding())
            Send(Reply{});
    }

protected:
    void Answer(Reply reply)
    {
        BasePopup::Close();
        Send(std::move(reply));
    }

private:
    void Send(Reply reply)
    {
        if (const auto send = std::exchange(onReply, nullptr))
            send(std::move(reply));
    }

    std::function<void(Reply)> onReply;
};
