#pragma once

#include "core/types/S.h"

#include <optional>
#include <vector>

/// Turning hero pieces into heroes. A named piece buys its own hero, and a generic one a random
/// hero of its rarity.
namespace Inventory::Utility {

int GetPiecesPerHero();
bool IsGenericPiece(std::string_view pieceId);
/// The hero of a named piece.
std::string GetPieceHero(std::string_view pieceId);
int GetPieceCount(const std::string& pieceId);
/// How many copies of a hero the pieces held would buy.
int GetExchangeableCopies(const std::string& pieceId);
/// The ids of the pieces held: generic legend ones, named ones, then generic epic ones.
std::vector<std::string> GetOwnedPieces();

/// Pays for `copies` of one hero and grants them. Gives nothing, and changes nothing, when the
/// pieces are too few or there is no hero to give.
std::optional<S::ItemStruct> ExchangePieces(const std::string& pieceId, int copies);

} // namespace Inventory::Utility
