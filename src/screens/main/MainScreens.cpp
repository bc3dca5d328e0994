#include "screens/main/MainScreens.h"

#include "core/ui/UIManager.h"
#include "screens/main/menu/UIMainMenu.h"
#include "screens/main/menu/UIOption.h"
#include "screens/main/menu/UIPlayerInformation.h"
#include "screens/main/menu/UISceneParentSizeController.h"

void CreateMainScreens()
{
    UIManager& screens = UIManager::Instance();
    // Behind the battle's own buttons, which stay in reach while a touch on the field closes a
    // sheet.
    screens.CreateSceneUI<UISceneParentSizeController>().GetObject().SetSiblingIndex(0);
    screens.CreateSceneUI<UIOption>();
    screens.CreateSceneUI<UIPlayerInformation>(ui::Layer::Menu);
    screens.CreateSceneUI<UIMainMenu>(ui::Layer::Menu);

    // The first lookup finds only a screen that is shown, and popups hide this one.
    UIMainMenu::Find();
}
