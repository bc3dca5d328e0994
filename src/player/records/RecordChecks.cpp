#include "player/records/RecordChecks.h"

#include "data/Tables.h"
#include "player/records/RecordFields.h"
#include "player/records/StoredJson.h"

namespace RecordChecks {

namespace {

[[noreturn]] void Refuse(std::string_view field, const std::string& problem)
{
    throw JsonError(fmt::format("{} {}", field, problem));
}

void AtLeast(std::string_view field, int value, int lowest)
{
    if (value < lowest)
        Refuse(field, fmt::format("is {}, below {}", value, lowest));
}

void Within(std::string_view field, int value, int lowest, int highest)
{
    AtLeast(field, value, lowest);
    if (value > highest)
        Refuse(field, fmt::format("is {}, above {}", value, highest));
}

template <class Row>
void Names(std::string_view field, const RowKey& key)
{
    if (!DataManager::GetData<Row>(key))
        Refuse(field,
            fmt::format("names \"{}\", which the {} table does not know", key.Text(),
                E::ToString(Row::chart)));
}

void NamesHeroOrNone(std::string_view field, const std::string& id)
{
    if (!id.empty())
        Names<CharacterListInformation>(field, id);
}

void NotNegative(std::string_view field, int amount)
{
    AtLeast(field, amount, 0);
}

void NotNegative(std::string_view field, const BigInt& amount)
{
    if (amount < BigInt())
        Refuse(field, "is negative");
}

template <class Key>
void NotNegative(std::string_view field, const OrderedMap<Key, int>& amounts)
{
    for (const auto& [key, amount] : amounts)
        NotNegative(fmt::format("{}/{}", field, key), amount);
}

void NotNegative(std::string_view /*field*/, const auto& /*value*/) {}

} // namespace

void Check(const PlayerInformation& account)
{
    // The battle takes a stage of 0 for the first one.
    for (const auto& [field, stage] : {std::pair{"playable_stage", account.playable_stage},
             {"playing_stage", account.playing_stage}}) {
        if (stage != 0)
            Names<StageInformation>(field, stage);
    }
    AtLeast("account_level", account.account_level, 1);
    NotNegative("account_exp", account.account_exp);
    Names<QuestGuideInformation>("guide_quest_level", account.guide_quest_level);
    Names<CharacterListInformation>("portrait_character_index", account.portrait_character_index);
    for (const auto& [number, preset] : account.presetDict) {
        for (const std::string& id : preset)
            NamesHeroOrNone(fmt::format("presetDict/{}", number), id);
    }
}

void Check(const PlayerWalletInformation& wallet)
{
    StoredJson::ForEachField<PlayerWalletInformation>(
        [&](std::string_view name, auto field) { NotNegative(name, wallet.*field); });
}

void Check(const PlayerCharacterInformation& heroes)
{
    const int topLevel = DataManager::GetLastIndex<CharacterLvUpInformation>();
    for (const auto& [id, hero] : heroes.characterDict) {
        const std::string field = "characterDict/" + id;
        Names<CharacterListInformation>(field, id);
        if (hero.id != id)
            Refuse(field + "/id", fmt::format("is \"{}\"", hero.id));
        Within(field + "/level", hero.level, 1, topLevel);
        NotNegative(field + "/amount", hero.amount);
    }
}

void Check(const PlayerEquipInformation& equipment)
{
    for (std::size_t at = 0; at < equipment.equipementList.size(); ++at) {
        const EquipInformation& piece = equipment.equipementList[at];
        const std::string field = fmt::format("equipementList/{}", at);
        Names<EquipListInformation>(field + "/id", piece.id);
        NamesHeroOrNone(field + "/character_id", piece.character_id);
    }
}

void Check(const PlayerArtiInformation& artifacts)
{
    for (const auto& [id, artifact] : artifacts.artiDict)
        Names<ArtiListInformation>("artiDict/" + id, id);
}

} // namespace RecordChecks
