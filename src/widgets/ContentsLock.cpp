#include "widgets/ContentsLock.h"

#include "core/sound/SoundManager.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "player/PlayerEvents.h"
#include "player/rules/Utility.h"
#include "widgets/UINotiPopup.h"

using namespace ui::nodes;

namespace {

ui::Text Reason(E::LockType lockType)
{
    return Loc("ui_text_goto_guide_lock", Utility::GetContentsOpenLevel(lockType));
}

} // namespace

Node ContentsLock::Layout()
{
    // Over an entry it stands in the corner like a badge, and with no entry of its own it lies at
    // the left of a tab: either way the caption stays legible.
    const Node padlock = Image("UI/lock").Size(36);
    const Node lock = look == Look::Captioned
        ? Row({.style = theme::Pill, .gap = 8}, padlock, Label(Reason(lockType), theme::Value))
              .At(Anchor::Center)
              .Untouchable()
        : entry ? padlock.At(Anchor::TopRight, {6, -6})
                : padlock.At(Anchor::Left, {8, 0});
    return Stack(Stack(std::exchange(entry, {})).As(guarded),
        Button(theme::Bare, lock, UI_CLICK(OnClick_OpenNoti)).Fill().As(lockButton));
}

void ContentsLock::Awake()
{
    View::Awake();
    // The subscription outlasts deactivation, so a lock that has hidden itself still hears it.
    PlayerEvents::Instance().locksChanged.Subscribe(this, &ContentsLock::RefreshLockState);
}

void ContentsLock::RefreshLockState()
{
    const float dimmedAlpha = look == Look::Captioned ? 0.3f : 0.5f;
    const bool locked = Utility::ContentsLockCheck(lockType);
    guarded->alpha = locked ? dimmedAlpha : 1;
    guarded->touchable = !locked;
    lockButton->SetActive(locked);
    if (look == Look::Hidden)
        SetActive(!locked);
}

void ContentsLock::OpenNoti(E::LockType lockType)
{
    SoundManager::Instance().PlayOneShot("UI_button_ClickBack");
    UINotiPopup::Open(Reason(lockType).source());
}

Node ui::nodes::Locked(E::LockType lockType, Node entry)
{
    return Embed<ContentsLock>(lockType, std::move(entry));
}

Node ui::nodes::LockedWithCaption(E::LockType lockType, Node entry)
{
    return Embed<ContentsLock>(lockType, std::move(entry), ContentsLock::Look::Captioned);
}

Node ui::nodes::ShownOnceOpen(E::LockType lockType, Node entry)
{
    return Embed<ContentsLock>(lockType, std::move(entry), ContentsLock::Look::Hidden);
}
