/*
 * Checks the party draft, a working copy of the account's current preset that is edited with
 * Place, Release and FillAutomatically and written back by Store. Edits show in the draft and the
 * red dot at once, while the account's preset stays as it was until Store. Reset copies the preset
 * into the draft again, so it has to follow any direct change to the account. Quest counts for the
 * party are read through the guide quests.
 */
#include "player/rules/PartyDraft.h"

#include "player/notices/RedNotify.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/QuestUtility.h"
#include "player/rules/Utility.h"
#include "support/FreshPlayer.h"

namespace {

using Clear = E::QuestClearType;
using Placing = PartyDraft::Placing;
using Preset = PlayerInformation::Preset;
using Storing = PartyDraft::Storing;

/// Owns heroes 1 to 6, of whom a higher number is the stronger; 3 alone is in the party.
class Party : public FreshPlayer {
protected:
    Party()
    {
        // The id is put in front of five zeros to make the attack value, so hero 1 has 100000 and
        // hero 6 has 600000, and strength follows the number.
        for (int number = 1; number <= 6; ++number) {
            const std::string id = std::to_string(number);
            tables.Set(E::Chart::Char_list, id, R"({"atk": )" + id + "00000}");
            heroes.AddCharacter(id);
        }
        tables.Load();
        // One level short of the fourth slot's opening, so just slots 0 to 2 can be used until a
        // test opens more.
        account.guide_quest_level = Utility::GetContentsOpenLevel(E::LockType::char_slot_4) - 1;
        // The draft is a member and was built before this body ran, so it must be refreshed once
        // the heroes, tables and level are in place.
        party.Reset();
    }

    static int Counted(Clear type) { return Quest::Utility::GetAmount(E::QuestType::Guide, type); }

    PartyDraft party;
};

// Of the heroes, one is empty, one is not owned and one is already in the party. Of the slots, 0
// is occupied, 3 is still locked, and 6 and -2 lie outside the six. A party may not become empty
// either, so its last hero cannot be released.
TEST_F(Party, RefusesABadChoiceOrSlotAndStaysUnchanged)
{
    const std::pair<const char*, int> attempts[] = {{"", 1}, {"7", 1}, {"3", 1}, // who
        {"1", 0}, {"1", 3}, {"1", 6}, {"1", -2}};                                // where
    for (const auto& [id, slot] : attempts)
        EXPECT_EQ(party.Place(id, slot), Placing::Refused) << id << " into " << slot;
    EXPECT_FALSE(party.Release("3")) << "the last hero";
    EXPECT_FALSE(party.Release(""));
    EXPECT_EQ(party.Slots(), account.GetCurrentPreset());
    EXPECT_EQ(party.Store(), Storing::Unchanged);
}

TEST_F(Party, EditsReachTheRedDotAtOnceAndTheRecordOnlyWhenStored)
{
    EXPECT_EQ(RedNotify::GetCount(E::RedNotiType::CharacterOrganization), 1);
    EXPECT_EQ(party.Place("2", 2), Placing::Placed);
    // Without a slot the hero goes to the first free one. Slot 0 holds 3 and slot 2 holds 2, so 4
    // lands in slot 1 and no open slot is left for 5.
    EXPECT_EQ(party.Place("4"), Placing::Placed);
    EXPECT_EQ(party.Place("5"), Placing::PartyFull);
    EXPECT_EQ(RedNotify::GetCount(E::RedNotiType::CharacterOrganization), 0);
    EXPECT_TRUE(party.Release("3"));
    EXPECT_EQ(account.GetCurrentPreset(), (Preset{"3", "", "", "", "", ""}));

    EXPECT_EQ(party.Store(), Storing::Stored);
    // The gap left by hero 3 is stored as it is; the others do not move up.
    EXPECT_EQ(account.GetCurrentPreset(), (Preset{"", "4", "2", "", "", ""}));
    EXPECT_EQ(party.CombatPower(), account.UpdateTotalCombatPower());
    // These quests follow a hero's number, not the size of the party: storing 2 and 4 counts for
    // hero 2 and leaves hero 1 at 0.
    EXPECT_EQ(Counted(Clear::char_register_1), 0);
    EXPECT_EQ(Counted(Clear::char_register_2), 1);
    EXPECT_FALSE(party.IsChanged());
}

TEST_F(Party, TheAutomaticPartyFillsTheOpenSlotsWithTheStrongest)
{
    party.FillAutomatically();
    EXPECT_EQ(party.Slots(), (Preset{"6", "5", "4", "", "", ""}));
    EXPECT_TRUE(party.IsChanged());
    EXPECT_EQ(Counted(Clear::fill_slot_5), 0);

    OpenAllContents();
    account.UpdateCurrentPreset({"1", "2", "3", "4", "5", "6"});
    // The preset was changed behind the draft's back, so without this the draft would still hold
    // 6, 5 and 4.
    party.Reset();
    party.FillAutomatically();
    EXPECT_EQ(party.Slots(), (Preset{"6", "5", "4", "3", "2", "1"}));
    // Order alone is no change. The counts below do not wait for Store, which this test never
    // calls, and use_auto_register rises with each automatic fill, even one that brings in no new
    // hero.
    EXPECT_FALSE(party.IsChanged()) << "the same heroes in another order";
    EXPECT_EQ(Counted(Clear::fill_slot_5), 1);
    EXPECT_EQ(Counted(Clear::fill_slot_6), 1);
    EXPECT_EQ(Counted(Clear::use_auto_register), 2);
}

// The event is due only when a stored party has hero 1 and eventPackagePaid is -1. Storing hero 4
// first shows that the -1 alone is not enough; the last store, with hero 1 still in the party but
// the value at 2, shows that the hero alone is not either.
TEST_F(Party, ANewAccountsFirstPartyWithTheBardBeginsTheEvent)
{
    account.eventPackagePaid = -1;
    party.Place("4");
    EXPECT_EQ(party.Store(), Storing::Stored);
    party.Place("1");
    EXPECT_EQ(party.Store(), Storing::StoredAndEventDue);
    EXPECT_EQ(account.GetCurrentPreset()[2], "1");
    EXPECT_EQ(Counted(Clear::char_register_1), 1);

    account.eventPackagePaid = 2;
    party.Release("4");
    EXPECT_EQ(party.Store(), Storing::Stored);
}

} // namespace
