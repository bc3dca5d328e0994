#include "app/Components.h"

#include "battle/Battle.h"
#include "engine/graphics/WorldView.h"
#include "skills/SkillComponents.h"
#include "widgets/UITalk.h"

void RegisterComponents()
{
    WorldView::RegisterComponents();
    Battle::RegisterComponents();
    RegisterSkillComponents();
    UITalk::RegisterTemplates();
}
