#include "core/text/Localization.h"

#include "core/util/ExtensionContainer.h"
#include "engine/base/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <future>
#include <mutex>

namespace {

Localization::Texts ParseShippedTexts()
{
    Localization::Texts texts;
    const Json rows = Json::Parse(Assets::Read("Json/Locale.json"));
    for (const Json& row : rows.AsArray())
        texts[row.Get("index", "")] = {row.Get("kor", ""), row.Get("eng", "")};
    return texts;
}

/// The shipped texts, as read on a thread of their own while the window opens.
struct TextsAhead {
    std::filesystem::path root;
    std::future<Localization::Texts> texts;
};

std::mutex aheadMutex;
std::optional<TextsAhead> textsAhead;

Localization::Texts ReadShippedTexts()
{
    std::optional<TextsAhead> ahead;
    {
        const std::scoped_lock lock(aheadMutex);
        ahead = std::exchange(textsAhead, std::nullopt);
    }
    Localization::Texts texts;
    Log::Guard("reading Json/Locale.json", [&] {
        texts = ahead && ahead->root == Assets::Root() ? ahead->texts.get() : ParseShippedTexts();
    });
    return texts;
}

} // namespace

Localization& Localization::Instance()
{
    return World::Shared<Localization>();
}

E::Language Localization::GetGlobalLanguage()
{
    const auto stored = E::TryParse<E::Language>(Settings::Current().GetString(SettingKey, "kor"));
    if (stored && stored != E::Language::None)
        language = *stored;
    return language;
}

void Localization::SetGlobalLanguage(E::Language chosen)
{
    Settings::Current().SetString(SettingKey, E::ToString(chosen));
    changed.Emit();
}

void Localization::SetTexts(Texts replacement)
{
    texts = std::move(replacement);
    changed.Emit();
}

std::string_view Localization::GetLocalizationInformation(std::string_view id)
{
    const Texts& all = AllTexts();
    const auto found = all.find(id);
    if (found == all.end())
        return {};
    return GetGlobalLanguage() == E::Language::eng ? found->second.eng : found->second.kor;
}

void Localization::ReadShippedTextsAhead()
{
    const std::scoped_lock lock(aheadMutex);
    textsAhead = TextsAhead{Assets::Root(), std::async(std::launch::async, ParseShippedTexts)};
}

const Localization::Texts& Localization::AllTexts()
{
    if (!texts)
        texts = ReadShippedTexts();
    return *texts;
}

std::string Utility::ToText(std::string_view id)
{
    if (!World::Exists())
        return std::string(id);
    const std::string_view text = Localization::Instance().GetLocalizationInformation(id);
    return std::string(ExtensionContainer::IsNullOrEmpty(text) ? id : text);
}
