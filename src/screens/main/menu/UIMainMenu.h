#pragma once

#include "core/types/E.h"
#include "core/ui/BaseUI.h"
#include "engine/graphics/Sprite.h"
#include "screens/navigation/Routes.h"

#include <optional>
#include <string>
#include <vector>

/// The bottom menu. It keeps at most one of its six windows open, and that window's button turns
/// into the close button.
class UIMainMenu : public BaseUI {
public:
    enum class Menu { Growth, Hero, Dungeon, Inventory, Summon, Shop, None };

    /// The scene's menu, or null.
    static UIMainMenu* Find();
    /// For the popups that hide the menu while they are up. A scene without one is left alone.
    static void SetShown(bool shown);

    void OnClick_CommonGrowth() { Action(Menu::Growth); }
    void OnClick_Hero() { Action(Menu::Hero); }
    void OnClick_Dungeon() { Action(Menu::Dungeon); }
    void OnClick_Inventory() { Action(Menu::Inventory); }
    void OnClick_Summon() { Action(Menu::Summon); }
    void OnClick_Shop() { Action(Menu::Shop); }
    /// Presses the button of that window.
    void Press(Destination window);

    /// False when the hero window holds an unsaved party, which it is then made to ask about.
    bool CheckPopupOpen();
    /// Closes every popup and restores the battle view, if `CheckPopupOpen` allows. With `isAction`
    /// the menu remembers which window was open.
    void AllPopupClose(bool isAction = false);
    Menu GetMenu() const { return menu; }

    /// The bubble over the hero button. Only a legend changes or hides one that is showing.
    void SetActivateNewHeroNoti(bool enable, E::Rarity rarity);

    void Awake() override;
    void LateUpdate() override;

protected:
    ui::Node Layout() override;
    /// Also has the windows' largest pictures made, once, a little after the menu first shows.
    void PaintOver(Painter& painter) const override;

private:
    ui::Node MenuButton(Menu entry, ui::Handler onClick, ui::Node extra = {});
    ui::Node NewHeroNotice();
    /// Opens that window, or closes it if it is the open one.
    void Action(Menu menuType);
    /// Sets the buttons and the battle view for that window.
    void ShowOpenMenu(Menu open);

    /// Where the new-hero notice stands; it looks again each second while it shows.
    void PlaceNewHeroNotice();
    /// Whether a popup that waits for the player lies over the bottom menu.
    static bool IsUnderPopup();

    Menu menu = Menu::None;
    /// The windows' art that is still to be asked for, and when to ask again.
    mutable std::optional<std::vector<Sprite>> artToAsk;
    mutable std::vector<std::string> figuresToAsk;
    mutable double askAt = 0;
    double noticePlacedAt = 0;
    bool isNoticeUnderPopup = false;

    UI_ARRAY(ui::Widget, menuFaces, closeFaces);
    UI_FIELD(ui::Widget, heroNotiGO, rarityBG);
    /// The menu's own strip, opaque across the canvas.
    UI_FIELD(ui::Widget, band);
    UI_FIELD(ui::Label, notiText);
};
