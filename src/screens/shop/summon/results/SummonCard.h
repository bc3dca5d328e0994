#pragma once

#include "core/types/E.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

struct CharacterListInformation;
struct EquipListInformation;

/// The card of one pull. It can lie face down until its turn comes; epic and legend ones shine.
class SummonCard : public ui::View {
public:
    /// Six of these make a line.
    static constexpr float DefaultWidth = 104;

    struct Face {
        E::Rarity rarity{};
        E::Job job{};
        Sprite picture;
        ui::Text name;
        bool isNew = false;
        std::string figure; ///< Only heroes have one.
    };

    explicit SummonCard(float width = DefaultWidth) : width(width) {}

    const Face& GetFace() const { return face; }
    void LayFaceDown();
    void Flip();
    /// The card's subject, large enough for the middle of the screen.
    ui::Node Portrait() const;

protected:
    ui::Node Layout() override;
    void Show(Face shown);

private:
    float width;
    Face face;

    UI_FIELD(ui::Widget, front, back, rarityBG, namePlate, newIcon, shine, sparks);
    UI_FIELD(ui::Image, icon, jobIcon, halo);
    UI_FIELD(ui::Label, nameText);
};

/// A hero's card.
class UISummonRewardUnitCard : public SummonCard {
public:
    using SummonCard::SummonCard;

    /// Marks the card as new if the hero has not been shown since it was obtained.
    UISummonRewardUnitCard& Initialize(const CharacterListInformation& hero);
    UISummonRewardUnitCard& Initialize(const CharacterListInformation& hero, bool isNew);
};

/// The card of a piece of equipment.
class UISummonRewardEquip : public SummonCard {
public:
    using SummonCard::SummonCard;

    UISummonRewardEquip& Initialize(const EquipListInformation& piece, bool isNew);
};
