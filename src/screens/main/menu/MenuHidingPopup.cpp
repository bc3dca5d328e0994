/*
 * Hides the bottom menu while enabled, noting first whether it showed, since reading that after
 * hiding would always give false.
 */
#include "screens/main/menu/MenuHidingPopup.h"

#include "screens/main/menu/UIMainMenu.h"

void MenuHidingPopup::OnEnable()
{
    BasePopup::OnEnable();
    const UIMainMenu* menu = UIMainMenu::Find();
    menuWasShown = menu && menu->IsActiveSelf();
    UIMainMenu::SetShown(false);
}

void MenuHidingPopup::OnDisable()
{
    if (menuWasShown)
        UIMainMenu::SetShown(true);
}
