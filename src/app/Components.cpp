/*
 * Runs the layers' own registrations and adds one component directly, under the name that
 * templates use for it; the application calls this before Boot loads the template files.
 */
#include "app/Components.h"

#include "battle/Battle.h"
#include "battle/hud/BattleHud.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/Templates.h"
#include "screens/main/tutorial/TalkObserver.h"
#include "skills/SkillComponents.h"
#include "widgets/UITalk.h"

void RegisterComponents()
{
    WorldView::RegisterComponents();
    Battle::RegisterComponents();
    RegisterSkillComponents();
    BattleHud::RegisterTemplates();
    UITalk::RegisterTemplates();
    Templates::Current().RegisterComponent<TalkObserver>("TalkObserver");
}
