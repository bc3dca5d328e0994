/*
 * Cleans, checks and charges for nicknames, and reads or changes the portrait and the account's
 * experience in the player's shared records. A typed name goes through ToNickname, then
 * CheckNickname, then ChangeNickname, which repeats none of the tests and so relies on its caller
 * for them. ChangeNickname and EquipPortrait emit profileChanged last, when the records already
 * hold the new values.
 */
#include "player/rules/Profile.h"

#include "data/Tables.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"
#include "player/PlayerData.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/Items.h"
#include "player/rules/NicknameFilter.h"
#include "player/rules/QuestUtility.h"

namespace Profile {

namespace {

// In letters or syllables.
constexpr std::size_t ShortestNickname = 2;
constexpr std::size_t LongestNickname = 12;

} // namespace

std::string ToNickname(std::string typed)
{
    // Decoding first lets each character be judged whole; the blanks to drop can take several
    // bytes in UTF-8.
    std::u32string letters = Utf8::Decode(typed);
    std::erase_if(letters, Unicode::IsBlankOrIgnorable);
    return Utf8::Encode(letters);
}

std::string DefaultNickname()
{
    return "Guest_" + PlayerData::Instance().UId();
}

bool HasDefaultNickname()
{
    return PlayerUtil::GetPlayerInformation().nick_name == DefaultNickname();
}

int NickChangeDia()
{
    // The free change has no flag of its own: it lasts for as long as the stored name still equals
    // the default one.
    return HasDefaultNickname() ? 0 : Utility::GetGlobalSettingInt("nick_change");
}

bool CanPayForNickname()
{
    return PlayerUtil::GetPlayerWallet().dia >= NickChangeDia();
}

std::string_view CheckNickname(const std::string& nickname)
{
    // The limits count code points and not bytes, so twelve Hangul syllables pass although they
    // take 36 bytes in UTF-8. The tests run in order and the first that fails gives the refusal.
    const std::u32string letters = Utf8::Decode(nickname);
    if (letters.size() < ShortestNickname)
        return Refusal::TooShort;
    if (letters.size() > LongestNickname)
        return Refusal::TooLong;
    if (!CanPayForNickname())
        return Refusal::CannotPay;
    if (!Unicode::IsFitForName(nickname) || NicknameFilter::Game().Refuses(nickname))
        return Refusal::Forbidden;
    if (nickname == PlayerUtil::GetPlayerInformation().nick_name)
        return Refusal::Taken;
    return {};
}

void ChangeNickname(const std::string& nickname)
{
    // The price depends on the current name, so it is taken before the name is replaced. The other
    // way round, a player leaving the default name would be charged for the free change.
    Utility::GetDrop(Utility::GetItemStruct(E::ItemType::currency, "dia", -NickChangeDia()));
    PlayerUtil::GetPlayerInformation().nick_name = nickname;
    Quest::Utility::GuideTracking(E::QuestClearType::change_nick, 1);
    PlayerEvents::Instance().profileChanged.Emit();
}

std::vector<std::string> PortraitChoices()
{
    std::vector<std::string> ids;
    for (const auto& hero : DataManager::GetDataEnumerable<CharacterListInformation>()) {
        if (hero.show == 1)
            ids.push_back(hero.index);
    }
    // Both groups keep their table order, which an unstable partition would not promise.
    std::ranges::stable_partition(ids, PlayerUtil::OwnsHero);
    return ids;
}

bool EquipPortrait(const std::string& heroId)
{
    // A hero who is not found leaves the portrait as it was and emits nothing.
    CharacterInformation* hero = PlayerUtil::GetPlayerCharacter().GetCharacterInformation(heroId);
    if (!hero)
        return false;
    hero->isPortraitNew = false;
    PlayerUtil::GetPlayerInformation().portrait_character_index = heroId;
    PlayerEvents::Instance().profileChanged.Emit();
    return true;
}

void MarkPortraitsSeen()
{
    for (auto& [id, hero] : PlayerUtil::GetPlayerCharacter().characterDict)
        hero.isPortraitNew = false;
}

int ExpForNextLevel()
{
    const int level = std::clamp(PlayerUtil::GetPlayerInformation().account_level, 1,
        DataManager::GetLastIndex<AccountLvUpInformation>());
    return DataManager::Require<AccountLvUpInformation>(level).exp_acc_delta;
}

float ExpFraction()
{
    // The floor of 1 prevents a division by zero. The result has no upper limit: 150 experience
    // where 100 is needed gives 1.5.
    return static_cast<float>(PlayerUtil::GetPlayerInformation().account_exp) /
        static_cast<float>(std::max(ExpForNextLevel(), 1));
}

} // namespace Profile
