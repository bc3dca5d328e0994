#pragma once

#include "core/ui/BaseUI.h"

class HeroPortrait;

/// The bar along the top: who the player is, their gold and diamonds, and the running buffs.
class UIPlayerInformation : public BaseUI {
public:
    void Initialize() override;

    /// Currencies, level and experience.
    void Refresh();
    /// Portrait and nickname.
    void AccRefresh();
    void AdsBuffRefresh();

    /// The icon that particles of "gold" or "dia" fly to; null for any other item.
    ui::Widget* GetAttractor(std::string_view itemId) const;

    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node ProfileButton();
    ui::Node BuffIcons();
    void OnClick_Profile();

    UI_FIELD(ui::Widget, bar);
    UI_FIELD(ui::Label, goldText, diaText, nickNameText, levelText);
    UI_FIELD(ui::Image, goldAttractor, diaAttractor);
    UI_FIELD(HeroPortrait, portrait);
    UI_FIELD(ui::Bar, expFill);
    UI_ARRAY(ui::Image, adsBuffImages);
};
