#pragma once

#include "core/types/E.h"
#include "engine/ui/View.h"

/// Wraps an entry whose content the guide quests open. Until then the entry is dimmed under a lock
/// that says when it opens, or is not shown at all.
class ContentsLock : public ui::View {
public:
    enum class Look {
        Padlock,
        Captioned, ///< for a wide entry: the reason stands beside the padlock
        Hidden,
    };

    ContentsLock(E::LockType lockType, ui::Node entry, Look look = Look::Padlock)
        : lockType(lockType), entry(std::move(entry)), look(look)
    {
    }

    /// The toast that tells which guide quest opens a content.
    static void OpenNoti(E::LockType lockType);

    void RefreshLockState();
    void OnClick_OpenNoti() { OpenNoti(lockType); }

    void Awake() override;
    void OnEnable() override { RefreshLockState(); }

protected:
    ui::Node Layout() override;

private:
    E::LockType lockType;
    ui::Node entry;
    Look look;

    UI_FIELD(ui::Widget, guarded, lockButton);
};

namespace ui::nodes {

Node Locked(E::LockType lockType, Node entry);
Node LockedWithCaption(E::LockType lockType, Node entry);
Node ShownOnceOpen(E::LockType lockType, Node entry);

} // namespace ui::nodes
