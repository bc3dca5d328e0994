/*
 * Stages a single skill for viewing: it puts the chosen hero at the head of the party, replaces
 * the field's enemies with a harmless crowd, and sets the skill off. The order matters, as the
 * skill objects belong to the hero that the rebuilt party holds, and the crowd must stand before
 * the cast. The changes to the roster, the preset and the field stay after the command.
 */
#include "battle/heroes/BaseCharacter.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/EnemyManager.h"
#include "core/system/GameState.h"
#include "data/Tables.h"
#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

namespace {

/// Makes the hero the party's first.
BaseCharacter& Recruit(const std::string& id)
{
    PlayerUtil::GetPlayerCharacter().AddCharacter(id);
    PlayerInformation::Preset& party = PlayerUtil::GetPlayerInformation().GetCurrentPreset();
    // Swaps the hero with the first one, so that nobody is listed twice: A B C with C asked for
    // becomes A B A, then C B A. A hero from outside the party simply takes the first one's place.
    std::ranges::replace(party, id, party.front());
    party.front() = id;

    CharacterManager& heroes = CharacterManager::Instance();
    heroes.SetupCharacterByPreset();
    return *heroes.GetCharacterList().front();
}

/// Replaces the field's enemies by two rings of them that outlast any skill.
void SetOutCrowd()
{
    constexpr int PerRing = 9;
    constexpr int SturdyLevel = 10000;
    const auto& stage =
        DataManager::Require<StageInformation>(PlayerUtil::GetPlayerInformation().playing_stage);
    // The crowd is made of the first enemy in the current stage's first wave, so the stage needs a
    // wave with an enemy in it.
    const std::string kind = StageData::GetWaves(stage.index).begin()->second.front();
    EnemyManager& enemies = EnemyManager::Instance();
    enemies.ClearAllFieldEnemy();
    for (const float radius : {4.0f, 5.8f}) {
        for (const Vec2 point : Skill::Utility::GetAwayPosition({}, PerRing, radius)) {
            BaseEnemy& enemy = enemies.CreateEnemy(kind, 1, stage);
            // The inner ring is turned by 40 and the outer by 58, so that they are not turned
            // alike.
            enemy.GetObject().Teleport(point.Rotated(radius * 10));
            enemy.SetLevel(SturdyLevel).SetBalanceAtk(0).Initialize();
        }
    }
}

/// `cast HERO active|enhance` fires one skill at a crowd, to be looked at.
void Cast(Session& session, Arguments& arguments)
{
    const std::string id = arguments.Word();
    const std::string kind = arguments.Word();
    if (kind != "active" && kind != "enhance")
        throw CommandError("expected active or enhance, found " + kind);
    // Every check on the words and the battle comes before `Recruit`, so that a refused command
    // leaves party and field as they were.
    if (!GameState::HasBattle() || !GameState::IsGamePlay())
        throw CommandError("no battle is running");
    if (!DataManager::GetData<CharacterListInformation>(id))
        throw CommandError("there is no hero " + id);

    BaseCharacter& hero = Recruit(id);
    auto& active = dynamic_cast<BaseActiveSkill&>(*hero.GetActiveSkill());
    auto& enhance = dynamic_cast<BaseEnhanceSkill&>(*hero.GetEnhanceSkill());
    SetOutCrowd();
    session.Run(0.1);

    if (kind == "active") {
        // The hero may have begun a cast of its own in the frames just run; cancelling it lets
        // this one start from the beginning.
        active.Cancel();
        active.Activate();
        return;
    }
    // Feeds the skill as many attacks as its condition asks, rounded up: 3 takes three, 2.5 also
    // takes three, and 0 takes none.
    for (int shot = 0; static_cast<float>(shot) < enhance.GetSkillData().condition; ++shot)
        enhance.OnOwnerAttack();
    enhance.Activate();
}

} // namespace

void AddSkillCommands(CommandTable& commands, Session& session)
{
    commands.Add("cast", [&](Arguments& arguments) { Cast(session, arguments); });
}
