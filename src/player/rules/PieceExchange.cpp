/*
 * Trades hero pieces for heroes. A piece either belongs to one hero or is generic, and a generic
 * one yields a random hero of its rarity. The two generic counts are separate wallet fields and
 * the others sit in a dictionary, which FindCounter hides behind one pointer. ExchangePieces
 * checks everything before it takes pieces, then grants the hero through GetDrop.
 */
#include "player/rules/PieceExchange.h"

#include "data/Tables.h"
#include "engine/base/Random.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/Items.h"

namespace Inventory::Utility {
namespace {

constexpr const char* LegendPiece = "char_piece_legend_empty";
constexpr const char* EpicPiece = "char_piece_epic_empty";

// Returns a pointer into the wallet, so writing through it changes the player's count. A generic
// id other than the two above gives null even if the dictionary holds it.
int* FindCounter(const std::string& pieceId)
{
    PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    if (pieceId == LegendPiece)
        return &wallet.char_piece_legend_empty;
    if (pieceId == EpicPiece)
        return &wallet.char_piece_epic_empty;
    return IsGenericPiece(pieceId) ? nullptr : wallet.characterPieceDict.Find(pieceId);
}

// A generic piece allows all heroes of its rarity whose show is 1. A hero's own piece allows just
// that hero, whatever its show value.
std::vector<std::string> GetCandidates(const ItemInformation& piece)
{
    const bool isGeneric = IsGenericPiece(piece.index);
    std::vector<std::string> heroes;
    for (const auto& hero : DataManager::GetDataEnumerable<CharacterListInformation>()) {
        if (isGeneric ? hero.rarity == piece.item_rarity && hero.show == 1
                      : hero.index == GetPieceHero(piece.index))
            heroes.push_back(hero.index);
    }
    return heroes;
}

} // namespace

// The lower bound of 1 keeps the division in GetExchangeableCopies from dividing by zero.
int GetPiecesPerHero()
{
    return std::max(1, ::Utility::GetGlobalSettingInt("piece_comp"));
}

bool IsGenericPiece(std::string_view pieceId)
{
    return pieceId.find("_empty") != std::string_view::npos;
}

// "char_piece_legend_12" gives "12"; an id without that prefix is returned whole.
std::string GetPieceHero(std::string_view pieceId)
{
    constexpr std::string_view prefix = "char_piece_legend_";
    return std::string(pieceId.starts_with(prefix) ? pieceId.substr(prefix.size()) : pieceId);
}

int GetPieceCount(const std::string& pieceId)
{
    const int* count = FindCounter(pieceId);
    return count ? std::max(0, *count) : 0;
}

// Integer division drops the remainder: 25 pieces at 10 a hero make 2 copies, and 5 pieces stay.
int GetExchangeableCopies(const std::string& pieceId)
{
    return GetPieceCount(pieceId) / GetPiecesPerHero();
}

// Lists the generic legend piece first, then the heroes' own pieces, and the generic epic piece
// last. Pieces with a count of 0 or without an item row are then removed, which leaves the order
// intact.
std::vector<std::string> GetOwnedPieces()
{
    std::vector<std::string> pieces{LegendPiece};
    for (const auto& [id, count] : PlayerUtil::GetPlayerWallet().characterPieceDict) {
        if (!IsGenericPiece(id))
            pieces.push_back(id);
    }
    pieces.emplace_back(EpicPiece);
    std::erase_if(pieces, [](const std::string& id) {
        return GetPieceCount(id) == 0 || !DataManager::GetData<ItemInformation>(id);
    });
    return pieces;
}

std::optional<S::ItemStruct> ExchangePieces(const std::string& pieceId, int copies)
{
    const auto* piece = DataManager::GetData<ItemInformation>(pieceId);
    int* count = FindCounter(pieceId);
    // The limit on copies ensures that the subtraction below can't take the count under zero.
    if (!piece || !count || copies < 1 || copies > GetExchangeableCopies(pieceId))
        return std::nullopt;
    const std::vector<std::string> heroes = GetCandidates(*piece);
    if (heroes.empty())
        return std::nullopt;

    // One hero is drawn for the whole exchange, so 3 copies are 3 of the same hero. The pieces are
    // paid before the hero is granted, and the inventory check follows both so that it sees the
    // final counts.
    const S::ItemStruct hero{
        E::ItemType::character, Random::Game().Pick(heroes), copies, piece->item_rarity};
    *count -= copies * GetPiecesPerHero();
    ::Utility::GetDrop(hero);
    RedNotiManager::Instance().CheckInventory();
    return hero;
}

} // namespace Inventory::Utility
