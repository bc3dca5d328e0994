/*
 * Plays a short exchange as speech over the heroes on the field. Read has to run before Show, as
 * it loads the lines and the settings key. Show uses the key to play the exchange only once and
 * starts the routine that says the lines in order.
 */
#include "screens/main/tutorial/TalkObserver.h"

#include "battle/heroes/BaseCharacter.h"
#include "battle/managers/CharacterManager.h"
#include "core/text/Localization.h"
#include "engine/base/Settings.h"
#include "engine/scene/DataReader.h"
#include "widgets/UITalk.h"

namespace {

constexpr float SecondsBeforeTalk = 1;
constexpr float SecondsPerLine = 2;

const BaseCharacter* FindOnField(const std::string& heroId)
{
    for (const BaseCharacter* hero : CharacterManager::Instance().GetCharacterList()) {
        if (hero->GetCharacterIndex() == heroId)
            return hero;
    }
    return nullptr;
}

} // namespace

void TalkObserver::Read(const DataReader& data)
{
    // The setting that remembers it was played.
    checkKey = data["checkKey"].String();
    // In order, each with the id of the hero who speaks and a text key.
    for (const DataReader& line : data["lines"].Items())
        lines.push_back({line["hero"].String(), line["text"].String()});
}

void TalkObserver::Show()
{
    if (Settings::Current().GetInt(checkKey) == 1)
        return;
    // Stored before the first line is said, so an exchange that is cut short does not play again.
    Settings::Current().SetInt(checkKey, 1);
    StartRoutine(CoTalk());
}

Routine TalkObserver::CoTalk()
{
    co_await WaitForSeconds(SecondsBeforeTalk);
    for (const Line& line : lines) {
        // Skips an absent speaker before the pause, so the line takes no time. With three lines
        // and the second speaker absent, the third is said after 1 + 2 + 2 = 5 seconds.
        if (!FindOnField(line.heroId))
            continue;
        co_await WaitForSeconds(SecondsPerLine);
        // Looked up again, because the hero may have left the field during the wait.
        if (const BaseCharacter* hero = FindOnField(line.heroId)) {
            UITalk::Say(hero->GetObject().Position() + Vec2{0, UITalk::HeroHeight},
                Utility::ToText(line.textKey));
        }
    }
}
