#include "app/Components.h"

#include "engine/graphics/WorldView.h"
#include "widgets/UITalk.h"

void RegisterComponents()
{
    WorldView::RegisterComponents();
    UITalk::RegisterTemplates();
}
