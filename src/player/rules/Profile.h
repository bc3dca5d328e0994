#pragma once

#include <string>
#include <string_view>
#include <vector>

/// How the player appears to others: nickname, portrait and level.
namespace Profile {

/// The text keys of the reasons for refusing a nickname.
namespace Refusal {
inline constexpr std::string_view TooLong = "ui_text_nickname_change_error_1";
inline constexpr std::string_view TooShort = "ui_text_nickname_change_error_2";
inline constexpr std::string_view Taken = "ui_text_nickname_change_error_3";
inline constexpr std::string_view CannotPay = "ui_text_nickname_change_error_4";
inline constexpr std::string_view Forbidden = "ui_text_nickname_change_error_5";
} // namespace Refusal

/// The nickname that a typed text stands for: the text without its spaces, visible or not.
std::string ToNickname(std::string typed);
/// The name that a new player is given.
std::string DefaultNickname();
bool HasDefaultNickname();
/// Diamonds; the first change is free.
int NickChangeDia();
bool CanPayForNickname();
/// The refusal, or empty. Whether the name is taken is for the backend to say.
std::string_view CheckNickname(const std::string& nickname);
/// Pays for a nickname that has passed both checks, and takes it.
void ChangeNickname(const std::string& nickname);

/// The listed heroes, the owned ones first.
std::vector<std::string> PortraitChoices();
/// False for a hero who is not owned.
bool EquipPortrait(const std::string& heroId);
void MarkPortraitsSeen();

/// The experience that the account's level takes. Levels beyond the table go by its nearest row.
int ExpForNextLevel();
float ExpFraction();

} // namespace Profile
