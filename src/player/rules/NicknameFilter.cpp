#include "player/rules/NicknameFilter.h"

#include "engine/base/Assets.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace {

/// Longer forbidden Latin words are refused within other words too.
constexpr std::size_t ShortestHiddenWord = 4;
/// A letter typed more often than this counts this often.
constexpr std::size_t LongestRun = 2;
/// Stands where an ordinary word was taken out, and is in no word.
constexpr char32_t Gap = U'\0';

bool IsHangul(char32_t letter)
{
    return (letter >= U'\uac00' && letter <= U'\ud7a3') ||
        (letter >= U'\u3131' && letter <= U'\u318e') ||
        (letter >= U'\u1100' && letter <= U'\u11ff');
}

/// Letters of the scripts that names are written in; every other sign parts words.
bool IsLetter(char32_t letter)
{
    return (letter >= U'a' && letter <= U'z') || (letter >= U'0' && letter <= U'9') ||
        IsHangul(letter) ||
        (letter >= U'\u00c0' && letter <= U'\u024f' && letter != U'\u00d7' &&
            letter != U'\u00f7') ||
        (letter >= U'\u0370' && letter <= U'\u052f') ||
        (letter >= U'\u3040' && letter <= U'\u30ff') ||
        (letter >= U'\u4e00' && letter <= U'\u9fff');
}

bool IsUpper(char32_t letter)
{
    return letter >= U'A' && letter <= U'Z';
}
bool IsLower(char32_t letter)
{
    return letter >= U'a' && letter <= U'z';
}

/// The letter that `letter` passes for, or none for one that parts words.
char32_t Fold(char32_t letter)
{
    if (letter >= U'\uff01' && letter <= U'\uff5e') // full width
        letter -= 0xfee0;
    if (IsUpper(letter))
        letter += U'a' - U'A';
    static constexpr std::pair<char32_t, char32_t> lookAlikes[] = {{U'4', U'a'}, {U'@', U'a'},
        {U'3', U'e'}, {U'1', U'i'}, {U'!', U'i'}, {U'|', U'i'}, {U'l', U'i'}, {U'0', U'o'},
        {U'5', U's'}, {U'$', U's'}, {U'7', U't'}, {U'+', U't'}, {U'9', U'g'}, {U'8', U'b'},
        // Cyrillic, small and capital
        {U'\u0430', U'a'}, {U'\u0435', U'e'}, {U'\u043e', U'o'}, {U'\u0440', U'p'},
        {U'\u0441', U'c'}, {U'\u0445', U'x'}, {U'\u0443', U'y'}, {U'\u0456', U'i'},
        {U'\u0455', U's'}, {U'\u0410', U'a'}, {U'\u0415', U'e'}, {U'\u041e', U'o'},
        {U'\u0420', U'p'}, {U'\u0421', U'c'}, {U'\u0425', U'x'}, {U'\u0423', U'y'},
        {U'\u0406', U'i'}, {U'\u0405', U's'}};
    for (const auto& [sign, meant] : lookAlikes)
        if (letter == sign)
            return meant;
    return IsLetter(letter) ? letter : 0;
}

/// The name with each run of a letter cut to `LongestRun`, before folding, so that "ll" stays two
/// letters though it folds like "ii".
std::u32string CutRuns(std::u32string_view name)
{
    std::u32string cut;
    std::size_t run = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        run = i > 0 && name[i] == name[i - 1] ? run + 1 : 1;
        if (run <= LongestRun)
            cut += name[i];
    }
    return cut;
}

std::u32string Folded(std::u32string_view name)
{
    std::u32string folded;
    for (const char32_t letter : CutRuns(name))
        if (const char32_t meant = Fold(letter))
            folded += meant;
    return folded;
}

/// The words of a name: parted by signs and spaces, by a capital after a small letter, by the last
/// of several capitals before a small letter ("GMTom"), and where Hangul meets other letters.
std::vector<std::u32string> Words(std::u32string_view name)
{
    std::vector<std::u32string> words(1);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char32_t letter = name[i];
        if (!Fold(letter)) {
            words.emplace_back();
            continue;
        }
        if (i > 0 && Fold(name[i - 1])) {
            const char32_t before = name[i - 1];
            const bool nextIsLower = i + 1 < name.size() && IsLower(name[i + 1]);
            if ((IsLower(before) && IsUpper(letter)) ||
                (IsUpper(before) && IsUpper(letter) && nextIsLower) ||
                IsHangul(before) != IsHangul(letter))
                words.emplace_back();
        }
        words.back() += letter;
    }
    std::vector<std::u32string> folded;
    for (const std::u32string& word : words)
        if (!word.empty())
            folded.push_back(Folded(word));
    return folded;
}

std::vector<std::u32string> FoldedLines(std::string_view text)
{
    std::set<std::u32string> lines;
    for (const auto line : std::views::split(text, '\n'))
        if (std::u32string folded =
                Folded(Utf8::Decode(std::string_view(line.begin(), line.end())));
            !folded.empty())
            lines.insert(std::move(folded));
    return {lines.begin(), lines.end()};
}

/// The length of a word with its doubled letters read once: "ssex" is as short as "sex".
std::size_t Length(std::u32string_view word)
{
    std::size_t length = 0;
    for (std::size_t i = 0; i < word.size(); ++i)
        length += i == 0 || word[i] != word[i - 1];
    return length;
}

void TakeOut(std::u32string& name, const std::vector<std::u32string>& words)
{
    for (const std::u32string& word : words)
        for (auto at = name.find(word); at != std::u32string::npos;
            at = name.find(word, at + word.size()))
            name.replace(at, word.size(), word.size(), Gap);
}

} // namespace

NicknameFilter::NicknameFilter(std::string_view forbidden, std::string_view ordinaryWords)
    : ordinary(FoldedLines(ordinaryWords))
{
    for (std::u32string& word : FoldedLines(forbidden)) {
        const bool isHidden =
            std::ranges::any_of(word, IsHangul) || Length(word) >= ShortestHiddenWord;
        (isHidden ? anywhere : alone).push_back(std::move(word));
    }
}

const NicknameFilter& NicknameFilter::Game()
{
    static const NicknameFilter filter(
        Assets::Read("Text/ForbiddenWords.txt"), Assets::Read("Text/OrdinaryWords.txt"));
    return filter;
}

bool NicknameFilter::Refuses(std::string_view nickname) const
{
    const std::u32string name = Utf8::Decode(nickname);
    std::u32string letters = Folded(name);
    // Hangul read apart from whatever was slipped between its syllables.
    std::u32string hangul;
    std::ranges::copy_if(letters, std::back_inserter(hangul), IsHangul);
    TakeOut(letters, ordinary);
    TakeOut(hangul, ordinary);
    const auto isIn = [](const std::u32string& text) {
        return
            [&text](const std::u32string& word) { return text.find(word) != std::u32string::npos; };
    };
    if (std::ranges::any_of(anywhere, isIn(letters)) || std::ranges::any_of(anywhere, isIn(hangul)))
        return true;
    std::vector<std::u32string> words = Words(name);
    words.push_back(Folded(name));
    return std::ranges::any_of(words,
        [this](const std::u32string& word) { return std::ranges::binary_search(alone, word); });
}
