#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/OrderedMap.h"
#include "player/records/UnknownFields.h"

#include <string>
#include <vector>

/// The wallet record: every currency, ticket, key, box and piece held, and the purchase totals.
struct PlayerWalletInformation {
    static constexpr int DailyDungeonKeys = 2;

    BigInt GetGold() const { return gold; }
    BigInt GetDia() const { return dia; }
    BigInt GetCharacterExp() const { return char_exp; }
    BigInt GetCharacterBreakExp() const { return char_break_exp; }
    BigInt GetDice() const { return dice; }
    BigInt GetEquipExp() const { return equip_exp; }

    BigInt gold;
    BigInt dia;
    int gacha_char_ticket = 0;
    int gacha_equip_normal_ticket = 0;
    int gacha_equip_rare_ticket = 0;
    int gacha_arti_ticket = 0;
    BigInt char_exp;
    BigInt char_break_exp;
    BigInt dice;
    BigInt equip_exp;
    int acc_exp = 0; ///< Only stored: account experience is counted in the account record.
    int dungeon_gold_key = DailyDungeonKeys;
    int dungeon_exp_key = DailyDungeonKeys;
    int dungeon_arti_key = DailyDungeonKeys;
    int vip_point = 0;
    int mileage = 0;
    OrderedMap<std::string, int> boxDict;
    int char_piece_epic_empty = 0; ///< Pieces that are bound to no hero.
    int char_piece_legend_empty = 0;
    OrderedMap<std::string, int> characterPieceDict;
    std::vector<std::string> paid_product;
    int paid_money = 0;
    int figure_coin = 50;
    UnknownFields unknownFields;
};
