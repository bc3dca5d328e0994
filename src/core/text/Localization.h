#pragma once

#include "core/types/E.h"
#include "engine/base/Format.h"
#include "engine/base/Signal.h"

#include <functional>
#include <future>
#include <map>
#include <string>
#include <string_view>

/// The player's language and every text in it. The Locale table feeds it; until that has loaded,
/// it answers from the shipped texts, so that the title can speak.
class Localization {
public:
    struct Text {
        std::string kor;
        std::string eng;
    };
    using Texts = std::map<std::string, Text, std::less<>>;

    /// The setting that holds the language's member name.
    static constexpr std::string_view SettingKey = "GlobalLanguage";

    static Localization& Instance();

    /// Follows the setting: Korean while it is absent, unchanged while it holds anything unknown.
    E::Language GetGlobalLanguage();
    /// Stores the choice and raises `changed`.
    void SetGlobalLanguage(E::Language chosen);

    /// Replaces all texts and raises `changed`.
    void SetTexts(Texts replacement);
    /// The text in the current language; empty for an unknown id.
    std::string_view GetLocalizationInformation(std::string_view id);

    /// Begins to read the shipped texts on a thread of their own, while the world is not yet made.
    static std::future<Texts> ReadShippedTextsAhead();
    /// Has the first look-up take the shipped texts from there instead of reading them.
    void TakeShippedTextsReadAhead(std::future<Texts> shipped);

    /// Labels on screen must look their texts up again.
    Signal<> changed;

private:
    const Texts& AllTexts();

    E::Language language = E::Language::kor;
    std::optional<Texts> texts;
    std::future<Texts> shippedReadAhead;
};

namespace Utility {

/// The text in the player's language, or the id itself when there is none.
std::string ToText(std::string_view id);

/// ToText with its placeholders filled, as by Format.
template <class... Arguments>
    requires(sizeof...(Arguments) > 0)
std::string ToText(std::string_view id, const Arguments&... arguments)
{
    return Format(ToText(id), arguments...);
}

} // namespace Utility
