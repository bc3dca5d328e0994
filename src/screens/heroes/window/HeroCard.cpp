/*
 * Builds the square hero card and fills it from the hero's table row. Sizes derive mostly from the
 * card's side, so one layout serves large and small cards. ShowHero comes first, then SetLevel and
 * SetGrade where wanted, because ShowHero hides both again.
 */
#include "screens/heroes/window/HeroCard.h"

#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/SummonUtility.h"
#include "widgets/UIGradeStars.h"

using namespace ui::nodes;

namespace {

// As shares of the card's side.
constexpr float JobMarkSide = 0.22f;
constexpr float StarSide = 0.17f;
/// The bust stands this far down, so that the level tag above it leaves the hair in sight.
constexpr float Headroom = 0.13f;

constexpr float FrameWidth = 5;

} // namespace

Node HeroCard::Face()
{
    // A side of 158 leaves 158 - 10 - 20.54 = 127.46 for the bust. Standing 5 above the bottom
    // edge, it ends 25.54 below the top.
    const float bust = side - 2 * FrameWidth - side * Headroom;
    return Stack({.style = theme::Rarity(E::Rarity::normal), .width = side, .height = side},
        Image(faceIcon).Size(bust).At(Anchor::Bottom, {0, -FrameWidth}),
        Label(levelText, theme::Small.Sized(side > 120 ? 22 : 20))
            .At(Anchor::TopLeft, {2 * FrameWidth, 4})
            .Hidden(),
        Image(jobIcon).Size(side * JobMarkSide).At(Anchor::TopRight, {-7, 7}),
        Embed(gradeStarImageList, side * StarSide).At(Anchor::Bottom, {0, -4}).Hidden())
        .As(rarityBG);
}

Node HeroCard::PartyMark()
{
    return Stack({.style = theme::Pill, .pad = 6}, Image("UI/check").Size(26))
        .At(Anchor::Left, {-6, -20})
        .Untouchable();
}

void HeroCard::ShowHero(const std::string& heroId)
{
    const auto& row = DataManager::Require<CharacterListInformation>(heroId);
    rarityBG->SetStyle(theme::Rarity(row.rarity));
    faceIcon->SetSprite(Utility::GetSprite(E::AtlasType::UnitCard, row.face_card_name));
    jobIcon->SetSprite(Summon::Utility::GetJobIcon(row.job));
    // Without this a card used again for another hero would keep the level and stars of the one
    // before.
    levelText->SetActive(false);
    gradeStarImageList->SetActive(false);
}

void HeroCard::SetLevel(int level)
{
    levelText->SetText(Loc("text_level_format", level));
    levelText->SetActive(true);
}

void HeroCard::SetGrade(int grade)
{
    gradeStarImageList->SetCharacterGradeImage(grade);
    gradeStarImageList->SetActive(true);
}
