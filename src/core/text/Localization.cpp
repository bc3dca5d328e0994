/*
 * Answers text look-ups in the player's language. A look-up goes from ToText through
 * GetLocalizationInformation to AllTexts, which fills the map on first use from the shipped file,
 * either read on the spot or taken from a future that another thread has been filling. SetTexts
 * replaces that map for good, after which the shipped file is no longer consulted. The language is
 * read from the settings at each look-up, so a stored choice takes effect at once.
 */
#include "core/text/Localization.h"

#include "core/util/ExtensionContainer.h"
#include "engine/base/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace {

// Fills a map of its own and touches no Localization, since ReadShippedTextsAhead runs it on
// another thread. When two rows share an index, the later one wins.
Localization::Texts ParseShippedTexts()
{
    Localization::Texts texts;
    const Json rows = Json::Parse(Assets::Read("Json/Locale.json"));
    for (const Json& row : rows.AsArray())
        texts[row.Get("index", "")] = {row.Get("kor", ""), row.Get("eng", "")};
    return texts;
}

} // namespace

Localization& Localization::Instance()
{
    return World::Shared<Localization>();
}

E::Language Localization::GetGlobalLanguage()
{
    // "None" is a member name too and would parse, so it is ruled out separately. With "eng"
    // stored the member becomes eng; if the setting then turns into an unknown word, the answer
    // stays eng and does not fall back to kor.
    const auto stored = E::TryParse<E::Language>(Settings::Current().GetString(SettingKey, "kor"));
    if (stored && stored != E::Language::None)
        language = *stored;
    return language;
}

void Localization::SetGlobalLanguage(E::Language chosen)
{
    // Only the setting is written; the language member follows at the next GetGlobalLanguage. The
    // setting has to be stored before the signal, or listeners would fetch their texts in the old
    // language.
    Settings::Current().SetString(SettingKey, E::ToString(chosen));
    changed.Emit();
}

void Localization::SetTexts(Texts replacement)
{
    // Destroys the old map and with it the strings behind every view that
    // GetLocalizationInformation gave out. The new texts must be in place before the signal,
    // because listeners look theirs up again at once.
    texts = std::move(replacement);
    changed.Emit();
}

// The view points into the stored map and holds until SetTexts replaces it; copy the text to keep
// it longer. Any language but eng gets the Korean text.
std::string_view Localization::GetLocalizationInformation(std::string_view id)
{
    const Texts& all = AllTexts();
    const auto found = all.find(id);
    if (found == all.end())
        return {};
    return GetGlobalLanguage() == E::Language::eng ? found->second.eng : found->second.kor;
}

std::future<Localization::Texts> Localization::ReadShippedTextsAhead()
{
    // The async policy forces a real thread; the default one could put the work off until get is
    // called, and nothing would be read ahead.
    return std::async(std::launch::async, ParseShippedTexts);
}

void Localization::TakeShippedTextsReadAhead(std::future<Texts> shipped)
{
    // Once there are texts the future is of no use and is dropped. As it comes from std::async,
    // dropping it waits for the reading thread to finish.
    if (!texts)
        shippedReadAhead = std::move(shipped);
}

const Localization::Texts& Localization::AllTexts()
{
    if (!texts) {
        Log::Guard("reading Json/Locale.json", [&] {
            // get rethrows whatever the reading thread threw, so a failure there ends up in the
            // same guard as a failure of the direct read. It also leaves the future invalid, so it
            // can be called only once.
            texts = shippedReadAhead.valid() ? shippedReadAhead.get() : ParseShippedTexts();
        });
        // After a failed read an empty map stands in. It counts as loaded, so the file is not
        // tried again at each look-up, and ids stay unknown until SetTexts.
        if (!texts)
            texts.emplace();
    }
    return *texts;
}

std::string Utility::ToText(std::string_view id)
{
    // Localization lives in the world, so without one there is nothing to ask and the id serves as
    // the text.
    if (!World::Exists())
        return std::string(id);
    const std::string_view text = Localization::Instance().GetLocalizationInformation(id);
    // An id whose text is empty in the current language also shows as the id: a row with Korean
    // but no English gives an English player the id, not the Korean. The copy frees the caller
    // from the map's lifetime.
    return std::string(ExtensionContainer::IsNullOrEmpty(text) ? id : text);
}
