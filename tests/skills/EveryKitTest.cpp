/*
 * Puts both skills of each hero in the shipped table through the same set of tests. The fixture
 * starts a battle with the hero in place 0 and two others beside it, and the tests judge a cast by
 * the skill's own row: the keys it has decide whether enemies must be hurt, the keep healed or
 * someone buffed. Descriptions are checked by drawing the numbers out of their text and looking
 * for them in the row. The remaining tests cover effect tags, passives and normal shots.
 */
#include "battle/heroes/Marin.h"
#include "core/text/Localization.h"
#include "data/loading/Charts.h"
#include "support/SkillBattle.h"

#include <regex>

namespace {

/// Every hero of the shipped table, read as the cases are made.
std::vector<int> HeroIds()
{
    // Read as the game reads it, so a slip in the file is named with the file and its line.
    const Json rows = Charts::ReadShipped(E::Chart::Char_list);
    std::vector<int> ids;
    for (const Json& row : rows.AsArray())
        ids.push_back(std::stoi(row.At("index").AsString()));
    return ids;
}

/// Longer than anything a cast leaves running.
constexpr double Aftermath = 20;

// The unit decides which keys of a row may account for a number, so a count of 3 cannot excuse a
// wrong "3 sec".
enum class Unit { Percent, Seconds, Count };
using Stated = std::multiset<std::pair<Unit, float>>;

// Draws every number out of a text with its unit: "150% for 3 sec to 2 enemies" gives 150 Percent,
// 3 Seconds and 2 Count. A number stated twice is kept twice.
Stated NumbersIn(const std::string& text)
{
    // Group 1 is the number, 2 the percent sign and 3 the seconds. English needs the space before
    // "sec", while the Korean unit follows the digits directly; a number with neither falls
    // through to Count.
    const std::regex number(R"(([0-9]+(?:\.[0-9]+)?)(?:(%)|( sec|초))?)");
    Stated stated;
    for (std::sregex_iterator at(text.begin(), text.end(), number), end; at != end; ++at) {
        const Unit unit = at->length(2) ? Unit::Percent
            : at->length(3)             ? Unit::Seconds
                                        : Unit::Count;
        stated.emplace(unit, std::stof(at->str(1)));
    }
    return stated;
}

std::vector<float> ValuesOf(const Json& row, const char* keyPattern)
{
    // The pattern has to match the whole key, so ".*damage" takes "dot_damage" but not
    // "damage_interval".
    const std::regex pattern(keyPattern);
    std::vector<float> values;
    for (const auto& [key, value] : row.AsObject())
        if (std::regex_match(key, pattern))
            values.push_back(value.AsFloat());
    return values;
}

/// The numbers that a row allows its description in that unit.
std::vector<float> ValuesOf(const Json& row, Unit unit)
{
    // The rock spikes' "damage_interval" is the step from one spike's damage to the next.
    if (unit == Unit::Percent)
        return ValuesOf(row, ".*(damage|value|_per|probability|chance)|damage_interval");
    if (unit == Unit::Seconds)
        return ValuesOf(row, ".*(duration|interval|term|time)");

    // Ticks and forks are not given as such, but follow from two values.
    std::vector<float> counts = ValuesOf(row, ".*(amount|count|number)");
    // A duration of 3 and an interval of 0.5 allow a count of 6. Every whole is divided by every
    // part, and a part of zero gives no finite value, so no stated number can equal it.
    for (const float whole : ValuesOf(row, ".*duration|max_enemy_amount"))
        for (const float part : ValuesOf(row, ".*(interval|term)|initial_target_amount"))
            counts.push_back(whole / part);
    return counts;
}

/// Both languages state the same numbers, each is the row's, and no damage goes unmentioned.
void ExpectTrueDescription(const CharacterSkillInformation& skill)
{
    // The language is a global setting, so each text is copied out before the next switch. Korean
    // stays set afterwards.
    const auto textIn = [&](E::Language language) {
        Localization::Instance().SetGlobalLanguage(language);
        return Utility::ToText(skill.desc_loc_id);
    };
    const std::string english = textIn(E::Language::eng);
    const std::string korean = textIn(E::Language::kor);
    SCOPED_TRACE(english + "\n" + korean);

    const Json row = Json::Parse(skill.skill_json);
    const Stated stated = NumbersIn(english);
    EXPECT_FALSE(stated.empty());
    // Multisets ignore order, so the two languages may arrange their sentences differently, but a
    // number repeated in one has to be repeated in the other.
    EXPECT_EQ(stated, NumbersIn(korean));
    for (const auto& [unit, value] : stated)
        EXPECT_GT(std::ranges::count(ValuesOf(row, unit), value), 0) << value << " is not true";
    // Only damage is checked in this direction; other values of the row may go unstated.
    for (const float damage : ValuesOf(row, ".*damage"))
        EXPECT_TRUE(stated.contains({Unit::Percent, damage})) << damage << "% is not stated";
}

/// A hero's id, and whether it is the enhance skill.
using SkillCase = std::tuple<int, bool>;

/// One skill of one hero, who stands between two neighbours.
class EveryKit : public SkillBattle, public testing::WithParamInterface<SkillCase> {
protected:
    void SetUp() override
    {
        // The hero under test must not stand beside itself: hero 2 gets 1 and 3, while hero 27
        // matches none of them and gets 1 and 2 once the list is cut to two.
        for (const char* other : {"1", "2", "3"})
            if (other != id)
                neighbours.emplace_back(other);
        neighbours.resize(2);
        const BaseCharacter& hero = Start({id, neighbours[0], "", "", "", neighbours[1]});
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on both
        // skills being there.
        ASSERT_EQ(hero.Skills().size(), 2u);
    }

    // Looks the hero up anew on each call, so it still finds the right skill after a party change
    // has put the hero back in place 0.
    BaseSkill& Tested() const
    {
        if (isEnhance)
            return EnhanceOf(HeroAt(0));
        return ActiveOf(HeroAt(0));
    }

    void Cast() { isEnhance ? CastEnhance(HeroAt(0)) : CastActive(HeroAt(0)); }

    Json::Object Row() const { return Json::Parse(Tested().GetSkillData().skill_json).AsObject(); }

    bool RowHas(const char* keyPattern) const
    {
        return std::ranges::any_of(Row(), [pattern = std::regex(keyPattern)](const auto& member) {
            return std::regex_match(member.first, pattern);
        });
    }

    static bool IsAnyoneBuffed()
    {
        // Searches the whole scene, as a buff may land on a hero, an enemy or any other combat
        // object.
        const auto everyone = World::SceneRoot().GetComponentsInChildren<CombatObject>();
        return std::ranges::any_of(everyone, [](const CombatObject* one) {
            return std::ranges::any_of(
                E::Values<E::BuffType>(), [&](E::BuffType type) { return one->CheckBuff(type); });
        });
    }

    /// Traps wait for an enemy however long it takes.
    static std::set<std::string> LeftBehind()
    {
        // Collects names rather than a count, so a failure prints which effects stayed.
        std::set<std::string> names;
        for (const Object* effect : Live("SkillEffect"))
            names.insert(effect->name);
        names.erase("Enhance_18_Effect");
        return names;
    }

    const std::string id = std::to_string(std::get<0>(GetParam()));
    const bool isEnhance = std::get<1>(GetParam());
    const std::set<std::string> nothing;
    std::vector<std::string> neighbours;
};

TEST_P(EveryKit, RowFitsTheKitAndItsDescription)
{
    // Nothing has been cast yet, so a kit must have asked for all of its keys by the time its hero
    // is in place. Missing keys were asked for but are not in the row; unread ones are in the row
    // but were never asked for.
    EXPECT_EQ(Tested().Parameters().MissingKeys(), std::vector<std::string>());
    EXPECT_EQ(Tested().Parameters().UnreadKeys(), std::vector<std::string>());

    ExpectTrueDescription(Tested().GetSkillData());
}

TEST_P(EveryKit, DoesItsWorkEndsAndLeavesNothingBehind)
{
    const EnemyList crowd = PutCrowd();
    // At full health a recovery would have no room to show.
    WoundKeep(0.5f);
    const BigInt wounded = Keep().Hp();

    Cast();
    bool wasBuffed = false;
    // A buff can run out long before the aftermath is over, so it is looked for every second step,
    // for up to 300 steps, and the loop ends early once one is seen.
    for (int step = 0; step < 150 && !wasBuffed; ++step, Steps(2))
        wasBuffed = IsAnyoneBuffed();
    world.Run(Aftermath);

    const bool hurt = std::ranges::any_of(crowd, [](const auto& one) { return Lost(*one) > 0; });
    // Equality checks both ways: a skill without such a key must hurt nobody. The empty
    // alternative stands for plain "damage"; a key with another prefix does not count.
    EXPECT_EQ(hurt, RowHas("(|bomb_|dot_|initial_|first_condition_)damage|drone_attack_per"));
    EXPECT_EQ(Keep().Hp() > wounded, RowHas("recovery_value"));
    // This one runs in a single direction: a buff without any of these keys is accepted.
    EXPECT_TRUE(wasBuffed || !RowHas("buff_.*|barrior_value|stun_duration"));
    EXPECT_FALSE(ActiveOf(HeroAt(0)).GetActive());
    EnemyManager::Instance().ClearAllFieldEnemy();
    Frames(3);
    EXPECT_EQ(LeftBehind(), nothing);
}

TEST_P(EveryKit, CopesWithEnemiesThatDieAndAreReused)
{
    PutCrowd(1);
    Cast();
    // The crowd is replaced six times, eight frames apart, so enemies vanish at different moments
    // of the cast and new ones turn up while it may still be running.
    for (int round = 0; round < 6; ++round) {
        Frames(7);
        EnemyManager::Instance().ClearAllFieldEnemy();
        Frames(1);
        PutCrowd(1);
    }
    EnemyManager::Instance().ClearAllFieldEnemy();
    world.Run(Aftermath);

    EXPECT_FALSE(ActiveOf(HeroAt(0)).GetActive());
    EXPECT_EQ(LeftBehind(), nothing);
}

TEST_P(EveryKit, StageMoveEndsItAndSweepsItsEffects)
{
    PutCrowd();
    PutBoss({0, 4.5f});
    Cast();
    Frames(4);
    EnemyManager::Instance().ClearAllFieldEnemy();
    Stage().MoveToStage(2);

    // No frame passes between the move and these checks, so the move itself must end the skill and
    // remove its effects.
    EXPECT_FALSE(Tested().GetActive());
    EXPECT_TRUE(Live("SkillEffect").empty());
    const EnemyList newcomers = PutCrowd();
    // Play has to be on, or a strike left over from the old stage would have no chance to show
    // itself on the newcomers.
    InGameManager::SetGamePlay(true);
    world.Run(5);
    for (const Ref<BaseEnemy>& enemy : newcomers)
        ASSERT_EQ(Lost(*enemy), 0);
    EXPECT_TRUE(Live("SkillEffect").empty());
    // Nothing is checked after this cast; it only has to go through on a skill that the move cut
    // short.
    Cast();
}

TEST_P(EveryKit, OutlivesItsHeroLeavingAndWorksOnItsReturn)
{
    PutCrowd();
    Cast();
    Frames(4);
    ChangeParty(neighbours);
    world.Run(Aftermath);
    // Two neighbours with two skills each account for four; more would mean that the departed
    // hero's had stayed.
    EXPECT_EQ(Live("SkillRangeChecker").size(), 4u);

    ChangeParty({id});
    EXPECT_FALSE(Tested().GetActive());
    Cast();
    world.Run(Aftermath);
    EnemyManager::Instance().ClearAllFieldEnemy();
    Frames(3);
    EXPECT_FALSE(ActiveOf(HeroAt(0)).GetActive());
    EXPECT_EQ(LeftBehind(), nothing);
}

// Makes a case for each pair of hero and skill, named like "27_active" or "27_enhance". The names
// have to be unique, so an index may appear only once in the table.
INSTANTIATE_TEST_SUITE_P(Hero, EveryKit,
    testing::Combine(testing::ValuesIn(HeroIds()), testing::Bool()), [](const auto& info) {
        return fmt::format(
            "{}_{}", std::get<0>(info.param), std::get<1>(info.param) ? "enhance" : "active");
    });

using HeroTemplates = SkillBattle;

// The cases above see only what bears the tag, as a stage move does.
TEST_F(HeroTemplates, TagEveryEffectForTheSweep)
{
    for (const auto& row : DataManager::GetDataEnumerable<CharacterListInformation>()) {
        // Keeps what follows the first underscore, so "A_B" gives "B". A name without one is kept
        // whole, since npos + 1 wraps round to 0.
        const std::string hero = row.prefab_name.substr(row.prefab_name.find('_') + 1);
        auto names = DataReader::Load("Templates/Heroes/" + hero + ".json").Keys();
        // The hero's own template is no effect, so its entry makes way for the weapon's, which has
        // to bear the tag too.
        std::ranges::replace(names, row.prefab_name, row.prefab_weapon);
        // These are parts of an effect, and go with it.
        std::erase(names, "FireWall_Candle");
        std::erase(names, "Enhance_25_Stone");
        for (const std::string& name : names)
            EXPECT_EQ(Templates::Current().Find(name)->tag, "SkillEffect") << name;
    }
}

using Passives = SkillBattle;

// The fifth has its number filled in from its row.
TEST_F(Passives, StateTheirRowsNumbers)
{
    Start({"3"});
    for (const char* id : {"passive_1", "passive_2", "passive_3", "passive_4"})
        ExpectTrueDescription(DataManager::Require<CharacterSkillInformation>(id));
}

using NormalShots = SkillBattle;

TEST_F(NormalShots, EveryHeroHitsWithItsOwn)
{
    Start({"3"});
    for (const auto& row : DataManager::GetDataEnumerable<CharacterListInformation>()) {
        ChangeParty({row.index});
        HeroAt(0).SetEnabled(true);
        const BaseEnemy& enemy = Put({-3, 2});
        world.Run(2.5);
        EXPECT_GT(Lost(enemy), 0) << row.prefab_weapon;
        // Each hero must start on an empty field, or its shots could go to the enemy of the one
        // before.
        EnemyManager::Instance().ClearAllFieldEnemy();
    }
}

TEST_F(NormalShots, MarinsEnhancedShotStrikesOnlyTheMarkedHarder)
{
    // The cast to a reference throws if hero 27 is of another class, which ends the test here.
    auto& marin = dynamic_cast<Marin&>(Start({"27"}));
    marin.SetActiveEnhance(true);
    marin.SetSkillDamage(300);
    marin.SetEnabled(true);
    BaseEnemy& enemy = Put({-3, 2});
    // Waits for the enemy's loss to change and returns the difference. After 300 frames without a
    // hit it returns 0, so a missing shot fails the expectation instead of looping on.
    const auto nextHit = [&] {
        const BigInt before = Lost(enemy);
        for (int frame = 0; frame < 300 && Lost(enemy) == before; ++frame)
            Frames(1);
        return Lost(enemy) - before;
    };
    EXPECT_EQ(nextHit(), 100);
    // The same enemy is struck before and after the mark, so the mark alone accounts for the rise
    // from 100 to 300.
    enemy.AddBuff(E::BuffType::Marin_Marking, marin, 100, 0);
    EXPECT_EQ(nextHit(), 300);
}

} // namespace
