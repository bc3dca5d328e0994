#pragma once

#include "core/types/E.h"
#include "engine/base/Signal.h"

/// One counter for each kind of red dot. They are never saved: `RedNotiManager` counts them from
/// the records, and the dots on the screens show while theirs are above 0.
namespace RedNotify {

/// Raised after every write, with the counter's type.
Signal<E::RedNotiType>& OnRedPointChange();

/// Does nothing while the guide quests have not opened the content that the type belongs to.
void SetMark(E::RedNotiType item, int count);
int GetCount(E::RedNotiType item);
/// Whether the counter of the type with that name is above 0.
bool CheckMark(std::string_view item);

// These write whether or not the content is open, and never go below 0.
void AddMark(E::RedNotiType item, int count);
void RemoveMark(E::RedNotiType item, int count);
void ClearMark(E::RedNotiType item);
void ClearAll();

} // namespace RedNotify
