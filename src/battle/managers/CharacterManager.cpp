/*
 * Fills the fortress's slots with the heroes of the player's current preset and keeps them in two
 * forms: a list for sums and refreshes, and a map from slot to hero for finding neighbours.
 * SignUpCharacter and SignDownCharacter change both together and announce it through heroJoined
 * and heroLeft. The hero objects come from the pool and go back to it, so the pointers are valid
 * only while a hero is signed up. The fortress must be set before Initialize, because the heroes
 * are spawned on its slot objects.
 */
#include "battle/managers/CharacterManager.h"

#include "battle/BattleEvents.h"
#include "battle/fortress/Fortress.h"
#include "battle/heroes/BaseCharacter.h"
#include "battle/managers/FortressManager.h"
#include "core/resources/PoolManager.h"
#include "data/Tables.h"
#include "engine/base/Log.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/HeroStats.h"

#include <algorithm>

namespace {

// The member pointer picks the stat to add up. An empty party gives a default BigInt.
BigInt Sum(const std::vector<BaseCharacter*>& heroes, const BigInt& (BaseCharacter::*value)() const)
{
    BigInt total;
    for (const BaseCharacter* hero : heroes)
        total += (hero->*value)();
    return total;
}

} // namespace

void CharacterManager::Initialize()
{
    // Stats are refreshed before the sum, so the caller never gets a total of outdated values. The
    // callback holds this manager, which is why OnDestroy has to clear it.
    PlayerEvents::Instance().refreshPartyPower = [this] {
        AllCharacterStatRefresh();
        return GetCharacterTotalCombatPower();
    };
    SetupCharacterByPreset();
}

void CharacterManager::OnDestroy()
{
    PlayerEvents::Instance().refreshPartyPower = {};
}

void CharacterManager::SetupCharacterByPreset()
{
    // SignDownCharacter erases from this list, so the loop takes the front each time instead of
    // iterating.
    while (!characterList.empty())
        SignDownCharacter(*characterList.front());

    PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    const PlayerInformation::Preset preset = player.GetCurrentPreset();
    // Stops at the shorter of the six slots and the preset. An empty entry leaves a gap: heroes in
    // entries 0 and 2 stand in slots 0 and 2.
    for (int slot = 0; slot < SlotCount && slot < std::ssize(preset); ++slot) {
        if (preset[slot].empty())
            continue;
        const auto& row = DataManager::Require<CharacterListInformation>(preset[slot]);
        Object& anchor = GetSpawnAnchor(slot);
        // A missing template costs only its own slot, and the rest of the party is still set up. A
        // template that exists must carry a BaseCharacter, as the result is used unchecked.
        if (const auto object =
                PoolManager::Instance().Spawn(row.prefab_name, anchor.Position(), 0, &anchor))
            SignUpCharacter(*object->GetComponent<BaseCharacter>(), row.index, slot);
        else
            Log::Error("Hero {} has no template {}", row.index, row.prefab_name);
    }
    player.UpdateTotalCombatPower();
}

// Slot n is the n-th child of the fortress's "Slots" object, counted from 0. A number outside the
// children throws std::out_of_range.
Object& CharacterManager::GetSpawnAnchor(int slot) const
{
    const Object& fortress = FortressManager::Instance().GetFortress().GetObject();
    return *fortress.Find("Slots")->Children().at(static_cast<std::size_t>(slot));
}

// The slot should be free: a second hero would replace the first in the map while the list kept
// both. The list only appends, so its slot order rests on callers going through the slots upwards.
// The hero is initialized before heroJoined, so listeners meet a finished one.
void CharacterManager::SignUpCharacter(BaseCharacter& hero, const std::string& index, int slot)
{
    characterList.push_back(&hero);
    characterDict[slot] = &hero;
    hero.SetCharacterIndex(index).Initialize();
    BattleEvents::Instance().heroJoined.Emit(hero);
}

// The hero leaves both collections before heroLeft, so a listener that reads the party no longer
// finds it. The object goes back to the pool last, since the steps before still use it.
void CharacterManager::SignDownCharacter(BaseCharacter& hero)
{
    std::erase(characterList, &hero);
    std::erase_if(characterDict, [&](const auto& entry) { return entry.second == &hero; });
    BattleEvents::Instance().heroLeft.Emit(hero);
    hero.DisableSkillRange();
    hero.ClearBuffs();
    PoolManager::Instance().Despawn(&hero.GetObject());
}

BaseCharacter* CharacterManager::GetNearCharacter(const BaseCharacter& hero, bool isPre) const
{
    const auto own = std::ranges::find_if(
        characterDict, [&](const auto& entry) { return entry.second == &hero; });
    const int slot = own == characterDict.end() ? 0 : own->first;
    // Adding slotsInUse keeps the number from going negative: with 6 slots, the one before 0 is (0
    // + 6 - 1) % 6 = 5, and the one after 5 is 0. An empty neighbour is not skipped, and a hero
    // alone in a ring of one slot gets null, not itself.
    const auto near = characterDict.find((slot + slotsInUse + (isPre ? -1 : 1)) % slotsInUse);
    return near == characterDict.end() || near->second == &hero ? nullptr : near->second;
}

void CharacterManager::CharacterSkillInitializeCool()
{
    for (const BaseCharacter* hero : characterList)
        for (HeroSkill* skill : hero->Skills())
            skill->InitialCool();
}

void CharacterManager::AllCharacterStatRefresh()
{
    for (BaseCharacter* hero : characterList)
        hero->RefreshStat();
    FortressManager::Instance().GetFortress().RefreshStat();
}

BigInt CharacterManager::GetCharacterTotalHp() const
{
    return Sum(characterList, &BaseCharacter::GetHp);
}

BigInt CharacterManager::GetCharacterTotalDef() const
{
    return Sum(characterList, &BaseCharacter::GetDef);
}

BigInt CharacterManager::GetCharacterTotalCombatPower() const
{
    return Sum(characterList, &BaseCharacter::GetCombatPower);
}

float CharacterManager::GetCharacterTotalPassiveValue() const
{
    float total = 0;
    for (const BaseCharacter* hero : characterList)
        total += hero->GetPassiveValue(HeroPassives::PartyNumber);
    return total;
}
