#include "app/Components.h"

#include "engine/graphics/WorldView.h"

void RegisterComponents()
{
    WorldView::RegisterComponents();
}
