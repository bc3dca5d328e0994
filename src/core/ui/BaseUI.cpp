/*
 * Registers a screen with UIManager, listing it when built and signing it up at Start.
 */
#include "core/ui/BaseUI.h"

#include "core/ui/UIManager.h"

void BaseUI::OnBuilt()
{
    UIManager::Instance().allScreens.emplace_back(this);
}

void BaseUI::Start()
{
    UIManager::Instance().SignUpBaseUI<BaseUI>(*this);
}
