/*
 * Builds a card from two stacked sides and fills it from a Face. The Initialize methods turn a
 * table record into that Face and pass it to Show; LayFaceDown and Flip then swap the sides and
 * pick their effects by the stored rarity, so they belong after Initialize. The back starts
 * hidden, so a card that is never laid down shows its front at once.
 */
#include "screens/shop/summon/results/SummonCard.h"

#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"
#include "core/ui/Scatter.h"
#include "data/Tables.h"
#include "player/rules/SummonPulls.h"
#include "player/rules/SummonUtility.h"

using namespace ui::nodes;

namespace {

// As shares of the card's width.
constexpr float Height = 1.27f;
constexpr float JobMarkSide = 0.28f;
constexpr float EquipmentInset = 0.1f;

constexpr float FrameWidth = 5;
constexpr float FlipSeconds = 0.22f;

} // namespace

Node SummonCard::Layout()
{
    // A card 104 wide is about 132 high; the 28 beyond a square become the name plate's height.
    const float height = width * Height;
    const ui::Style plate{.top = theme::color::Shade, .radius = 10};
    const Node frontSide = Stack(Stack(Rays(width * 2.3f).As(halo)).As(shine),
        Column({.style = theme::Rarity(E::Rarity::normal),
                   .pad = FrameWidth,
                   .justify = Justify::Center},
            Image(icon).Self(Align::Center),
            Stack({.style = plate, .height = height - width},
                Label(nameText, theme::Small.Sized(18 * width / DefaultWidth)))
                .As(namePlate))
            .As(rarityBG),
        Image(jobIcon).Size(width * JobMarkSide).At(Anchor::TopLeft, {FrameWidth, FrameWidth}),
        Badge(Loc("ui_text_summon_new")).At(Anchor::TopRight, {4, -12}).As(newIcon));
    // `sparks` lies outside `front`, so the scaling in Flip does not distort it.
    return Stack({.width = width, .height = height},
        Image("Summon/card_back").Fill().Hidden().As(back), frontSide.Fill().As(front),
        Stack().Fill().Raised().As(sparks))
        .Untouchable();
}

void SummonCard::Show(Face shown)
{
    face = std::move(shown);
    // The figure tells heroes from equipment. On a card 104 wide, a hero's picture is 94 wide,
    // while equipment gets about 85 and no name plate.
    const bool isHero = !face.figure.empty();
    rarityBG->SetStyle(theme::Rarity(face.rarity));
    icon->SetSprite(face.picture);
    const float side = (width - 2 * FrameWidth) * (isHero ? 1 : 1 - EquipmentInset);
    icon->EditBox().width = icon->EditBox().height = side;
    nameText->SetText(face.name);
    namePlate->SetActive(isHero);
    jobIcon->SetSprite(Summon::Utility::GetJobIcon(face.job));
    newIcon->SetActive(face.isNew);
    // This and the other comparisons with rare rely on the rarities being declared in rising
    // order.
    shine->SetActive(face.rarity > E::Rarity::rare);
    halo->SetColor(theme::RarityColor(face.rarity));
}

void SummonCard::LayFaceDown()
{
    front->SetActive(false);
    back->SetActive(true);
    if (face.rarity > E::Rarity::rare)
        back->motion = Motion::Wiggle;
}

void SummonCard::Flip()
{
    back->SetActive(false);
    front->SetActive(true);
    const bool isPrecious = face.rarity > E::Rarity::rare;
    // Epic and legend cards shrink into place from 1.8 times their size; the others open from zero
    // width, as if turned over.
    front->GetObject().SetLocalScale(isPrecious ? Vec2{1.8f, 1.8f} : Vec2{0, 1.15f});
    front->ScaleTo(1, FlipSeconds).SetEase(Ease::OutBack);
    if (isPrecious)
        Scatter(*sparks, "Fx/star", theme::RarityColor(face.rarity), 14, width * 1.8f);
}

Node SummonCard::Portrait() const
{
    // Equipment has no figure, so its enlarged picture serves as the portrait.
    if (face.figure.empty())
        return Image(face.picture).Size(380).Animated(Motion::Bob);
    return Actor(face.figure, 3.2f).With<ui::FigureView>([](ui::FigureView& hero) {
        hero.Play("win");
    });
}

UISummonRewardUnitCard& UISummonRewardUnitCard::Initialize(const CharacterListInformation& hero)
{
    return Initialize(hero, Summon::Utility::TakeNewMark(hero.index));
}

UISummonRewardUnitCard& UISummonRewardUnitCard::Initialize(
    const CharacterListInformation& hero, bool isNew)
{
    Show({hero.rarity, hero.job, Utility::GetSprite(E::AtlasType::UnitCard, hero.face_card_name),
        Loc(hero.name_loc_id), isNew, hero.prefab_name});
    return *this;
}

UISummonRewardEquip& UISummonRewardEquip::Initialize(const EquipListInformation& piece, bool isNew)
{
    Show({piece.rarity, piece.job, Utility::GetSprite(E::AtlasType::Equip, piece.icon_name),
        Loc(piece.name_text_id), isNew, {}});
    return *this;
}
