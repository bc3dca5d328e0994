/*
 * Ties component types of the kits to text names in a Templates object. The includes bring in the
 * types, and RegisterKits is one flat run of calls with no branch and no state of its own. A new
 * component needs its header above and a call below; leaving out the call still compiles, so
 * nothing here points out the gap.
 */
#include "engine/scene/Templates.h"
#include "skills/SkillComponents.h"
#include "skills/kits/Bard.h"
#include "skills/kits/Berserker.h"
#include "skills/kits/Drone.h"
#include "skills/kits/FireMage.h"
#include "skills/kits/Haori.h"
#include "skills/kits/Healer.h"
#include "skills/kits/Kit12.h"
#include "skills/kits/Kit16.h"
#include "skills/kits/Kit17.h"
#include "skills/kits/Kit18.h"
#include "skills/kits/Kit19.h"
#include "skills/kits/Kit20.h"
#include "skills/kits/Kit21.h"
#include "skills/kits/Kit22.h"
#include "skills/kits/Kit23.h"
#include "skills/kits/Kit24.h"
#include "skills/kits/Kit25.h"
#include "skills/kits/Kit26.h"
#include "skills/kits/Kit27.h"
#include "skills/kits/Kit28.h"
#include "skills/kits/Kit29.h"
#include "skills/kits/Kit30.h"
#include "skills/kits/Kit7.h"
#include "skills/kits/Kunai.h"
#include "skills/kits/MechanicalSoldier.h"
#include "skills/kits/Rebel.h"
#include "skills/kits/SnowMage.h"
#include "skills/kits/Swart.h"
#include "skills/kits/Trooper.h"
#include "skills/kits/Tuxedo.h"
#include "skills/kits/Valkyrie.h"
#include "skills/kits/Viking.h"
#include "skills/kits/Woodman.h"

// The compiler checks the type in each call but not the text beside it. A renamed class keeps its
// old key until the string is changed as well, and a copied line with one half left unedited still
// builds. In the calls below, the two halves are spelt alike.
void RegisterKits(Templates& templates)
{
    // Some types here lack the ActiveSkill or EnhanceSkill ending, such as RotateAttack,
    // ShieldPush and AshW, so a search by ending does not find every entry.
    templates.RegisterComponent<PlayingMusicalInstrument>("PlayingMusicalInstrument");
    templates.RegisterComponent<BardEnhanceSkill>("BardEnhanceSkill");
    templates.RegisterComponent<RotateAttack>("RotateAttack");
    templates.RegisterComponent<TuxedoEnhanceSkill>("TuxedoEnhanceSkill");
    templates.RegisterComponent<TrooperActiveSkill>("TrooperActiveSkill");
    templates.RegisterComponent<TrooperEnhanceSkill>("TrooperEnhanceSkill");
    // The numbered kits run 12, 16 to 24, 7, then 25 to 30, so look for the name and not for a
    // place in numeric order.
    templates.RegisterComponent<Active_12_Skill>("Active_12_Skill");
    templates.RegisterComponent<Enhance_12_Skill>("Enhance_12_Skill");
    templates.RegisterComponent<Active_16_Skill>("Active_16_Skill");
    templates.RegisterComponent<Enhance_16_Skill>("Enhance_16_Skill");
    templates.RegisterComponent<Active_17_Skill>("Active_17_Skill");
    templates.RegisterComponent<Enhance_17_Skill>("Enhance_17_Skill");
    templates.RegisterComponent<Active_18_Skill>("Active_18_Skill");
    templates.RegisterComponent<Enhance_18_Skill>("Enhance_18_Skill");
    templates.RegisterComponent<Active_19_Skill>("Active_19_Skill");
    templates.RegisterComponent<Enhance_19_Skill>("Enhance_19_Skill");
    templates.RegisterComponent<Active_20_Skill>("Active_20_Skill");
    templates.RegisterComponent<Enhance_20_Skill>("Enhance_20_Skill");
    templates.RegisterComponent<Active_21_Skill>("Active_21_Skill");
    templates.RegisterComponent<Enhance_21_Skill>("Enhance_21_Skill");
    templates.RegisterComponent<Active_22_Skill>("Active_22_Skill");
    templates.RegisterComponent<Enhance_22_Skill>("Enhance_22_Skill");
    templates.RegisterComponent<Active_23_Skill>("Active_23_Skill");
    templates.RegisterComponent<Enhance_23_Skill>("Enhance_23_Skill");
    // The numeric fields of this kit's two skills start at zero and are filled by ReadParameters,
    // so it has to run before Cast. Both methods are private overrides in these classes, to be
    // reached through the base class.
    templates.RegisterComponent<Active_24_Skill>("Active_24_Skill");
    templates.RegisterComponent<Enhance_24_Skill>("Enhance_24_Skill");
    // Kit7.h declares an enhanced skill and no active one, so this number has a single entry.
    templates.RegisterComponent<Enhance_7_Skill>("Enhance_7_Skill");
    templates.RegisterComponent<Active_25_Skill>("Active_25_Skill");
    templates.RegisterComponent<Enhance_25_Skill>("Enhance_25_Skill");
    // Not a skill but the component that Enhance_25_Skill::Cast looks up on the field it spawns,
    // to set the stones going. The skill depends on this type being attached there.
    templates.RegisterComponent<Enhance_25_Effect>("Enhance_25_Effect");
    templates.RegisterComponent<Active_26_Skill>("Active_26_Skill");
    templates.RegisterComponent<Enhance_26_Skill>("Enhance_26_Skill");
    templates.RegisterComponent<Active_27_Skill>("Active_27_Skill");
    templates.RegisterComponent<Enhance_27_Skill>("Enhance_27_Skill");
    templates.RegisterComponent<Active_28_Skill>("Active_28_Skill");
    templates.RegisterComponent<Enhance_28_Skill>("Enhance_28_Skill");
    templates.RegisterComponent<Active_29_Skill>("Active_29_Skill");
    templates.RegisterComponent<Enhance_29_Skill>("Enhance_29_Skill");
    templates.RegisterComponent<Active_30_Skill>("Active_30_Skill");
    templates.RegisterComponent<Enhance_30_Skill>("Enhance_30_Skill");
    templates.RegisterComponent<RebelActiveSkill>("RebelActiveSkill");
    templates.RegisterComponent<RebelEnhanceSkill>("RebelEnhanceSkill");
    templates.RegisterComponent<SwartActiveSkill>("SwartActiveSkill");
    templates.RegisterComponent<SwartEnhanceSkill>("SwartEnhanceSkill");
    templates.RegisterComponent<VikingActiveSkill>("VikingActiveSkill");
    templates.RegisterComponent<VikingEnhanceSkill>("VikingEnhanceSkill");
    templates.RegisterComponent<WoodmanActiveSkill>("WoodmanActiveSkill");
    templates.RegisterComponent<WoodmanEnhanceSkill>("WoodmanEnhanceSkill");
    templates.RegisterComponent<SnowMageActiveSkill>("SnowMageActiveSkill");
    templates.RegisterComponent<SnowMageEnhanceSkill>("SnowMageEnhanceSkill");
    templates.RegisterComponent<ShieldPush>("ShieldPush");
    templates.RegisterComponent<ValkyrieEnhanceSkill>("ValkyrieEnhanceSkill");
    templates.RegisterComponent<SwingSword>("SwingSword");
    templates.RegisterComponent<HaoriEnhanceSkill>("HaoriEnhanceSkill");
    templates.RegisterComponent<AshW>("AshW");
    templates.RegisterComponent<KunaiEnhanceSkill>("KunaiEnhanceSkill");
    // Type and key are spelt Berserket here and Berserker in the next call; a text search needs
    // both spellings.
    templates.RegisterComponent<BerserketActiveSkill>("BerserketActiveSkill");
    templates.RegisterComponent<BerserkerEnhanceSkill>("BerserkerEnhanceSkill");
    templates.RegisterComponent<HealerActiveSkill>("HealerActiveSkill");
    templates.RegisterComponent<HealerEnhanceSkill>("HealerEnhanceSkill");
    templates.RegisterComponent<MechanicalSoldierActiveSkill>("MechanicalSoldierActiveSkill");
    templates.RegisterComponent<MechanicalSoldierEnhanceSkill>("MechanicalSoldierEnhanceSkill");
    templates.RegisterComponent<Meteor>("Meteor");
    templates.RegisterComponent<FireMageEnhanceSkill>("FireMageEnhanceSkill");
    templates.RegisterComponent<Drone>("Drone");
}
