/*
 * Fills a row of cards with the party's heroes and keeps each card's cool-down shade current. The
 * row deals the whole character list out again whenever a hero joins, and a card then keeps just
 * the skill it was given, which its polling and its click both use. A fortress heal runs over the
 * same row and plays the particle on the cards that hold a skill.
 */
#include "battle/hud/UIActiveSkill.h"

#include "battle/BattleEvents.h"
#include "battle/heroes/BaseCharacter.h"
#include "battle/hud/UIHealParticle.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/InGameManager.h"
#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"
#include "data/tables/HeroTables.h"

using namespace ui::nodes;

namespace {

constexpr float CardSide = 98;

/// The frame that a card draws over what it clips, alone.
ui::Style FrameOf(const ui::Style& style)
{
    return {.radius = style.radius, .outline = style.outline, .ink = style.ink, .rim = style.rim};
}

} // namespace

Node UIActiveSkillButton::Layout()
{
    // The cooldown's wipe changes every few frames: drawn over the card, under the card's frame,
    // rather than inside it, so that the card itself stays the same and is laid as one picture.
    return Button(theme::Bare,
        Stack({.width = CardSide, .height = CardSide, .pad = 0},
            Stack({.style = theme::Glass, .pad = 0},
                Image("Lobby/ui_icon_hero").Size(52).At(Anchor::Center).Alpha(0.25f).As(emptyMark),
                Image(faceCardImage).Fill().Margin(3))
                .Fill()
                .As(rarityBG),
            Cooldown(coolFillImage),
            Stack({.style = FrameOf(theme::Glass)}).Fill().As(rarityFrame)),
        UI_CLICK(OnClick_SkillActiveButton));
}

void UIActiveSkillButton::SetHero(const BaseCharacter* hero)
{
    // A hero whose GetActiveSkill gives null shows a face here, yet counts as empty for IsEmpty,
    // the wipe and the click.
    activeSkill = hero ? hero->GetActiveSkill() : nullptr;
    emptyMark->SetActive(!hero);
    faceCardImage->SetActive(hero != nullptr);
    const ui::Style style = hero ? theme::Rarity(hero->GetCharacterData().rarity) : theme::Glass;
    // Both layers take the style, because the frame is a separate widget above the wipe and would
    // otherwise keep the last hero's rim.
    rarityBG->SetStyle(style);
    rarityFrame->SetStyle(FrameOf(style));
    if (hero)
        faceCardImage->SetSprite(
            Utility::GetSprite(E::AtlasType::UnitCard, hero->GetCharacterData().face_card_name));
}

bool UIActiveSkillButton::IsEmpty() const
{
    return !activeSkill;
}

void UIActiveSkillButton::Poll()
{
    const float elapsed = activeSkill ? activeSkill->GetCoolFillAmount() : 0;
    // The wipe covers what is left: a fill of 0.25 shades 0.75 of the card. A fill of 0 shows no
    // shade rather than a full one.
    coolFillImage->SetValue(elapsed > 0 ? 1 - elapsed : 0);
}

void UIActiveSkillButton::OnClick_SkillActiveButton()
{
    // A skill that cannot start yet swallows the click without a sound. An empty card still
    // clicks, and so does a ready one under IsAutoSkill, though neither activates anything.
    if (activeSkill && !activeSkill->CanActive())
        return;
    PlayClickSound();
    if (activeSkill && !InGameManager::Instance().IsAutoSkill)
        activeSkill->Activate();
}

Node UIActiveSkill::Layout()
{
    // The offset moves the row's bottom edge to 98 - 228 = -130, that is 130 above the screen's
    // edge, which puts the cards' tops at Top.
    return Row({.gap = 12}, Each(CharacterManager::SlotCount, [this](int) {
        return Embed(activeSkillButtonList);
    })).At(Anchor::Bottom, {0, CardSide - Top});
}

void UIActiveSkill::Awake()
{
    BaseUI::Awake();
    BattleEvents::Instance().heroJoined.Subscribe(this, [this](BaseCharacter&) { Init(); });
    BattleEvents::Instance().fortressHealed.Subscribe(this, &UIActiveSkill::Recovery);
}

void UIActiveSkill::Init()
{
    const std::vector<BaseCharacter*>& heroes = CharacterManager::Instance().GetCharacterList();
    auto hero = heroes.begin();
    // Cards past the end of the list get null, which clears any hero they showed before.
    for (const Ref<UIActiveSkillButton>& button : activeSkillButtonList)
        button->SetHero(hero != heroes.end() ? *hero++ : nullptr);
}

void UIActiveSkill::Recovery()
{
    for (const Ref<UIActiveSkillButton>& button : activeSkillButtonList)
        if (!button->IsEmpty())
            UIHealParticle::PlayOn(*button);
}
