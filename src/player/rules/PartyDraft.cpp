/*
 * Keeps an editable copy of the current preset and writes it back only in Store. Each edit changes
 * the slots and then calls Publish, which hands them to the local cache and refreshes the red dot.
 * Guide quests for filling a slot are reported as soon as a hero is put there, while those for
 * particular heroes wait until the party is stored. Reset must run before editing, since a new
 * draft holds only empty slots.
 */
#include "player/rules/PartyDraft.h"

#include "core/system/LocalCache.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/OpeningEvent.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/HeroStats.h"
#include "player/rules/HeroUtility.h"
#include "player/rules/QuestUtility.h"

namespace {

using Clear = E::QuestClearType;
using Hero::Utility::GetOpenSlotCount;
using Quest::Utility::GuideTracking;

// Slots are indexed from zero, so the fifth slot is 4.
constexpr int FifthSlot = 4;
constexpr int SixthSlot = 5;

} // namespace

// The header spells the preset type out for itself. This stops the build if the two types ever
// part, since Reset and Store pass the slots straight between them.
static_assert(std::is_same_v<PartyDraft::Preset, PlayerInformation::Preset>);

PartyDraft::PartyDraft() : slots(PlayerInformation::PresetSlots) {}

void PartyDraft::Reset()
{
    slots = PlayerUtil::GetPlayerInformation().GetCurrentPreset();
    // Guarantees that every slot index exists even if the stored preset is shorter; the added
    // slots are empty.
    slots.resize(PlayerInformation::PresetSlots);
    changed = false;
    Publish();
}

// An empty id is refused first, because it would otherwise match any empty slot.
bool PartyDraft::Contains(const std::string& id) const
{
    return !id.empty() && std::ranges::count(slots, id) > 0;
}

int PartyDraft::Count() const
{
    return static_cast<int>(std::ssize(slots) - std::ranges::count(slots, ""));
}

bool PartyDraft::HasRoom() const
{
    return Count() < GetOpenSlotCount();
}

bool PartyDraft::IsFree(int slot) const
{
    return slot >= 0 && slot < GetOpenSlotCount() && slots[static_cast<std::size_t>(slot)].empty();
}

bool PartyDraft::CanJoin(const std::string& id) const
{
    return PlayerUtil::OwnsHero(id) && !Contains(id);
}

// Each hero's power is computed with the whole draft as the party, so changing one slot can alter
// what the others contribute. Empty slots and heroes not owned are skipped.
BigInt PartyDraft::CombatPower() const
{
    BigInt sum;
    for (const std::string& id : slots) {
        if (PlayerUtil::OwnsHero(id))
            sum += HeroStats::InParty(id, slots).CombatPower();
    }
    return sum;
}

PartyDraft::Placing PartyDraft::Place(const std::string& id, int slot)
{
    // A full party is reported before the hero or slot is examined, so PartyFull wins over
    // Refused. It also means that the search below has an empty slot to find.
    if (!HasRoom())
        return Placing::PartyFull;
    if (slot == FirstFreeSlot)
        slot = static_cast<int>(std::ranges::find(slots, "") - slots.begin());
    if (!CanJoin(id) || !IsFree(slot))
        return Placing::Refused;
    Put(id, slot);
    changed = true;
    Publish();
    return Placing::Placed;
}

bool PartyDraft::Release(const std::string& id)
{
    if (!Contains(id) || Count() == 1)
        return false;
    // The slot is emptied in place and the other heroes keep theirs. The gap is the first one
    // filled when Place is called without a slot, if no earlier slot is empty.
    std::ranges::find(slots, id)->clear();
    changed = true;
    Publish();
    return true;
}

void PartyDraft::FillAutomatically()
{
    // Kept because the slots are wiped next, and the old members are needed to tell whether a hero
    // is new to the party.
    const PartyDraft before = *this;
    std::ranges::fill(slots, "");
    int slot = 0;
    for (const CharacterListInformation* hero : Hero::Utility::GetFilterListInSort()) {
        // Heroes fill the slots from the first one on, so the first slot that isn't free is the
        // end of the open ones.
        if (!IsFree(slot))
            break;
        Put(hero->index, slot++);
        changed = changed || !before.Contains(hero->index);
    }
    Publish();
    GuideTracking(Clear::use_auto_register, 1);
}

PartyDraft::Storing PartyDraft::Store()
{
    if (!changed)
        return Storing::Unchanged;
    if (Count() == 0)
        return Storing::Empty;

    changed = false;
    PlayerInformation& account = PlayerUtil::GetPlayerInformation();
    account.UpdateCurrentPreset(slots);
    if (Contains("1")) {
        GuideTracking(Clear::char_register_1, 1);
        if (account.eventPackagePaid == OpeningEvent::Ahead)
            return Storing::StoredAndEventDue;
    }
    if (Contains("2"))
        GuideTracking(Clear::char_register_2, 1);
    return Storing::Stored;
}

// The cache is set before the check, so that the red dot is judged by the draft and not by the
// party before the edit.
void PartyDraft::Publish() const
{
    LocalCache::Instance().presetCache = slots;
    RedNotiManager::Instance().CheckHeroOrganization();
}

// Writes without checking, so the caller must have made sure that the slot is open, as Place and
// FillAutomatically do through IsFree.
void PartyDraft::Put(const std::string& id, int slot)
{
    slots[static_cast<std::size_t>(slot)] = id;
    if (slot == FifthSlot)
        GuideTracking(Clear::fill_slot_5, 1);
    if (slot == SixthSlot)
        GuideTracking(Clear::fill_slot_6, 1);
}
