#include "engine/scene/Templates.h"
#include "skills/SkillComponents.h"
#include "skills/kits/Bard.h"
#include "skills/kits/Trooper.h"
#include "skills/kits/Tuxedo.h"

void RegisterKits(Templates& templates)
{
    templates.RegisterComponent<PlayingMusicalInstrument>("PlayingMusicalInstrument");
    templates.RegisterComponent<BardEnhanceSkill>("BardEnhanceSkill");
    templates.RegisterComponent<RotateAttack>("RotateAttack");
    templates.RegisterComponent<TuxedoEnhanceSkill>("TuxedoEnhanceSkill");
    templates.RegisterComponent<TrooperActiveSkill>("TrooperActiveSkill");
    templates.RegisterComponent<TrooperEnhanceSkill>("TrooperEnhanceSkill");
}
