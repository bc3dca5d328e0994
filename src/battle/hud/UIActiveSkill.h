#pragma once

#include "core/types/E.h"
#include "core/ui/BaseUI.h"

class BaseCharacter;
class HeroActiveSkill;

/// One hero's face card, shaded by what is left of the active skill's cool-down.
class UIActiveSkillButton final : public ui::View {
public:
    /// Null shows an empty slot.
    void SetHero(const BaseCharacter* hero);
    bool IsEmpty() const;
    void OnClick_SkillActiveButton();

protected:
    ui::Node Layout() override;
    void Poll() override;

private:
    Ref<HeroActiveSkill> activeSkill;

    UI_FIELD(ui::Widget, rarityBG, rarityFrame, emptyMark);
    UI_FIELD(ui::Image, faceCardImage);
    UI_FIELD(ui::Wipe, coolFillImage);
};

/// The row of cards above the bottom menu, one for each party slot.
class UIActiveSkill final : public BaseUI {
public:
    /// From the bottom of the screen to the top of the cards.
    static constexpr float Top = 228;

    /// Shows the heroes on the field.
    void Init();
    /// Plays the heal effect on every hero's card.
    void Recovery();

    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    UI_ARRAY(UIActiveSkillButton, activeSkillButtonList);
};
