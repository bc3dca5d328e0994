/*
 * Grants every shipped item once and compares whether the stored records changed with what the
 * validator says about that item. The two must agree, so a new kind of item has to be taught to
 * both sides.
 */
#include "data/validation/TableValidator.h"
#include "player/records/RecordStorage.h"
#include "player/rules/Items.h"
#include "support/FreshPlayer.h"

namespace {

// Snapshots five records in their saved form, so a change counts only if it would be stored.
// Tracking is left out: an item that touched nothing else would look as if it had no effect.
Json StoredRecords()
{
    Json records;
    const auto add = [&]<class Record>(const Record& record) {
        records.Add(RecordStorage<Record>::ToJson(record));
    };
    add(PlayerUtil::GetPlayerInformation());
    add(PlayerUtil::GetPlayerWallet());
    add(PlayerUtil::GetPlayerCharacter());
    add(PlayerUtil::GetPlayerEquip());
    add(PlayerUtil::GetPlayerArti());
    return records;
}

} // namespace

using GrantableItems = FreshPlayer;

// The validator sits below the rules and has its own list of what they grant.
TEST_F(GrantableItems, TheValidatorAcceptsExactlyTheItemsThatChangeARecord)
{
    for (const auto& item : DataManager::GetDataEnumerable<ItemInformation>()) {
        // Grants pile up on the same player through the loop, so the snapshot is taken anew for
        // each item.
        const Json before = StoredRecords();
        Utility::GetDrop(Utility::GetItemStruct(item, 1));
        EXPECT_EQ(StoredRecords() != before, TableValidator::IsGrantable(item)) << item.index;
    }
}
