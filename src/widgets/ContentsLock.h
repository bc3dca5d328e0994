#pragma once

#include "core/types/E.h"
#include "engine/ui/View.h"

/// Wraps an entry whose content the guide quests open. Until then the entry is dimmed under a lock
/// that says when it opens, or with `isParentDeactive` is not shown at all.
class ContentsLock : public ui::View {
public:
    ContentsLock(E::LockType lockType, ui::Node entry, bool isParentDeactive = false)
        : lockType(lockType), entry(std::move(entry)), isParentDeactive(isParentDeactive)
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
    bool isParentDeactive;

    UI_FIELD(ui::Widget, guarded, lockButton);
};

namespace ui::nodes {

Node Locked(E::LockType lockType, Node entry);
Node ShownOnceOpen(E::LockType lockType, Node entry);

} // namespace ui::nodes
