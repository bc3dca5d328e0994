#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Tells the nicknames that hold a forbidden word, however the word is spelled. A name is folded
/// first: spaces, signs and invisible letters go, capitals become small letters, look-alike
/// digits, signs, full-width and Cyrillic letters become the letters they stand for, and a letter
/// typed three times or more counts twice. A forbidden word of four letters or more, and every
/// Hangul one, is refused wherever it stands; a shorter Latin word only as a word of its own
/// ("GM_Tom", "ILoveSex", but not "Sigmund"). Ordinary words that hold a forbidden one by chance
/// ("Peacock", "한남동") are taken out of the name first.
class NicknameFilter {
public:
    /// One word a line in each.
    NicknameFilter(std::string_view forbidden, std::string_view ordinary);

    /// The filter of the game's own word lists.
    static const NicknameFilter& Game();

    bool Refuses(std::string_view nickname) const;

private:
    /// Refused wherever they stand in a name.
    std::vector<std::u32string> anywhere;
    /// Refused as a word of their own.
    std::vector<std::u32string> alone;
    std::vector<std::u32string> ordinary;
};
