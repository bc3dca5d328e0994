#include "app/Components.h"

#include "battle/Battle.h"
#include "battle/hud/BattleHud.h"
#include "engine/graphics/WorldView.h"
#include "skills/SkillComponents.h"
#include "widgets/UITalk.h"

void RegisterComponents()
{
    WorldView::RegisterComponents();
    Battle::RegisterComponents();
    RegisterSkillComponents();
    BattleHud::RegisterTemplates();
    UITalk::RegisterTemplates();
}
