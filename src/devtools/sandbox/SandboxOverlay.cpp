/*
 * Draws the sandbox's read-outs and refreshes them from the running battle. Layout builds the
 * labels, Start listens for Tab, and Update rewrites the texts from the fortress, the stage and
 * the chosen hero. The breakdown's rows come from the described members of DebugClass: their names
 * are laid out once, and ShowHero later fills in the values in the same order. The state shared
 * between these steps is shownHero, which is empty while the panel is closed.
 */
#include "devtools/sandbox/SandboxOverlay.h"

#include "battle/enemies/BaseEnemy.h"
#include "battle/fortress/Fortress.h"
#include "battle/heroes/BaseCharacter.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/InGameManager.h"
#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "devtools/sandbox/MathTest.h"
#include "devtools/sandbox/TestGrowth.h"
#include "devtools/sandbox/TestStage.h"
#include "engine/platform/InputEvent.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

using namespace ui::nodes;
using ExtensionContainer::ToShortString;

namespace {

using Shares = boost::describe::describe_members<DebugClass, boost::describe::mod_public>;

// Takes the names from the description of DebugClass, so a new member gets its row once it is
// added to BOOST_DESCRIBE_STRUCT, and none before.
std::vector<std::string> ShareNames()
{
    std::vector<std::string> names;
    boost::mp11::mp_for_each<Shares>([&](auto share) { names.emplace_back(share.name); });
    return names;
}

} // namespace

Node SandboxOverlay::Layout()
{
    // Ties a label to the given field, so that Update can reach it, and pins it to the top left.
    const auto readout = [](auto& field, Vec2 place, float size) {
        return Label(field, theme::Display.Sized(size)).At(Anchor::TopLeft, place);
    };
    const std::vector<std::string> names = ShareNames();
    // The name is fixed text, while the number's label goes into shares. Rows are made in the
    // order of the names, which ShowHero relies on.
    const auto shareRow = [&](int index) {
        return Row({.pad = {8, 0}}, Label(names[index], theme::Muted.Sized(18)), Spacer(),
            Label(shares, theme::Small.Sized(18)));
    };

    // The hero panel starts hidden, and Update shows it once a hero is chosen.
    return Stack(readout(fortressText, {10, 40}, 50), readout(bossText, {10, 140}, 30),
        readout(timerText, {10, 240}, 30),
        Column({.style = theme::Panel, .width = 680, .pad = 20, .gap = 8},
            Label(heroText, theme::Heading), Label(statsText, theme::Gain.Sized(20).Wrapped()),
            Divider(), Grid(2, {.gap = 4}, Each(static_cast<int>(names.size()), shareRow)))
            .At(Anchor::Bottom, {0, -100})
            .Hidden()
            .As(heroPanel),
        Row({.style = theme::Glass, .width = 680, .pad = 8},
            Label("B calls the boss. Tab shows each hero's stats.", theme::Small.Centered()).Grow(),
            Embed<MathTest>())
            .At(Anchor::Bottom, {0, -16}))
        .Fill();
}

void SandboxOverlay::Start()
{
    BaseUI::Start();
    ui::Canvas::Current().onInput.Subscribe(this, [this](const InputEvent& event) {
        // Holding Tab down sends repeats, which are ignored so that one press moves on by one
        // hero.
        if (event.type == InputEvent::Type::KeyDown && event.key == Key::Tab && !event.isRepeat)
            ShowNextHero();
    });
}

void SandboxOverlay::Update()
{
    const Fortress& fortress = InGameManager::Instance().GetFortress();
    // Without any maximum health there is no fortress to report on, so its line is hidden.
    fortressText->SetActive(fortress.MaxHp() > 0);
    fortressText->SetText("Fortress : " + ToShortString(fortress.Hp()));

    // There may be no boss, so the pointer is tested before its health is read. The old text may
    // stay, since the label is hidden then.
    const BaseEnemy* boss = stage.GetCurrentBoss();
    bossText->SetActive(boss && boss->MaxHp() > 0);
    if (boss) {
        bossText->SetText(
            Format("Boss : {0} / {1}", ToShortString(boss->Hp()), ToShortString(boss->MaxHp())));
    }
    timerText->SetText(Format("Boss seconds : {0}", stage.GetBossSeconds()));

    heroPanel->SetActive(shownHero.has_value());
    if (shownHero)
        ShowHero(*CharacterManager::Instance().GetCharacterList().at(*shownHero));
}

void SandboxOverlay::ShowNextHero()
{
    // With three heroes Tab goes through 0, 1, 2 and then closes the panel, and the next press
    // starts again at 0. With an empty party, 0 is already past the end and the panel stays
    // closed.
    shownHero = shownHero ? *shownHero + 1 : 0;
    if (*shownHero >= CharacterManager::Instance().GetCharacterList().size())
        shownHero.reset();
}

void SandboxOverlay::ShowHero(const BaseCharacter& hero)
{
    const S::StatInfo& stat = hero.Stat();
    heroText->SetText(Format("{0} ({1}), power {2}", hero.GetCharacterData().prefab_name,
        hero.GetCharacterIndex(), ToShortString(hero.GetCombatPower())));
    statsText->SetText(Format("Attack {0}, health {1}, defence {2}, speed {3}, range {4}\n"
                              "Critical chance {5}, critical damage {6}",
        stat.attack, stat.hp, stat.defence, hero.GetAttackSpeed(), hero.GetAttackRange(),
        stat.critical_chance, stat.critical_damage));

    // The cast is to a reference, so a hero who is not a TestGrowth makes it throw std::bad_cast.
    // Heroes shown here must be of that type.
    const DebugClass& breakdown = dynamic_cast<const TestGrowth&>(hero).debugClass;
    int index = 0;
    // Walks the members in the same order as ShareNames, so the number at index belongs to the
    // name in that row. The members are BigInt or float, so the generic lambda is compiled for
    // each and FormatNumber has to take both.
    boost::mp11::mp_for_each<Shares>([&](auto share) {
        shares[index++]->SetText(FormatNumber(breakdown.*share.pointer, "0.####"));
    });
}
