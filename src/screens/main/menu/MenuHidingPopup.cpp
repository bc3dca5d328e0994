#include "screens/main/menu/MenuHidingPopup.h"

#include "screens/main/menu/UIMainMenu.h"

void MenuHidingPopup::OnEnable()
{
    BasePopup::OnEnable();
    UIMainMenu::SetShown(false);
}

void MenuHidingPopup::OnDisable()
{
    UIMainMenu::SetShown(true);
}
