#pragma once

#include "core/types/S.h"

/// What the item information popup can tell about an item.
namespace ItemDetail::Utility {

/// The screens that offer the item.
std::vector<E::ItemGoToPlace> GetItemGoToPlace(const S::ItemStruct& item);
/// The sources of the item that have no screen of their own.
std::vector<E::ItemGoToPlace> GetEmptyGoto(const S::ItemStruct& item);
/// Whether it is a box whose contents can be viewed.
bool CheckHaveDetail(std::string_view itemKey);

} // namespace ItemDetail::Utility
