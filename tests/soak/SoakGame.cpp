/*
 * Turns the player's records in memory into JSON text, one entry per record type, keyed by its
 * storage name.
 */
#include "SoakGame.h"

#include "player/PlayerData.h"
#include "player/records/RecordStorage.h"

Records LiveRecords()
{
    Records records;
    PlayerData::ForEachRecordType([&]<class Record>(std::type_identity<Record>) {
        records[std::string(RecordStorage<Record>::Name())] =
            RecordStorage<Record>::ToJson(*PlayerData::Instance().GetData<Record>()).Dump();
    });
    return records;
}
