/*
 * Draws a hero on a plinth over its stars and plays the effects for a gained level or star.
 * ShowHero sets what depends on the hero and on owning it, while ShowGrade sets the stars. A
 * star-up takes two calls: PlayGradeUp builds up the light and leaves it at full strength, then
 * ShowGrade clears it and reveals the new stars.
 */
#include "screens/heroes/growth/UIHeroShowcase.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "engine/base/Random.h"
#include "screens/heroes/HeroStage.h"
#include "widgets/UIGradeStars.h"

using namespace ui::nodes;

namespace {

constexpr float FigureScale = 2.1f;
constexpr float StageHeight = 372;
constexpr float SparkleSeconds = 0.6f;

} // namespace

Node UIHeroShowcase::Layout()
{
    return Column({.gap = 4, .justify = Justify::Center},
        Stack({.height = StageHeight},
            Image(rarityShineImage, "UI/glow").Size(560).At(Anchor::Center).Alpha(0.55f),
            Rays(560).Alpha(0.6f).As(rays), Rays(680).Hidden().As(gradeUpEffect),
            HeroOnPlinth(figure, plinth, FigureScale), Stack().Fill().As(sparkles),
            Row({.style = theme::Pill, .gap = 8}, Image("UI/lock").Size(32),
                Label(Loc("ui_text_hero_not_owned"), theme::Value))
                .At(Anchor::Bottom, {0, -8})
                .As(haventCharacterImage)),
        Embed(gradeStars, 48.f))
        .Untouchable();
}

// Leaves the stars and a running flash alone, so a change of hero needs ShowGrade as well. A hero
// not owned is dimmed, loses its rays and gets the lock label, but the glow keeps its rarity
// colour.
void UIHeroShowcase::ShowHero(const std::string& heroId, bool isOwned)
{
    const auto& row = DataManager::Require<CharacterListInformation>(heroId);
    ShowOnPlinth(*figure, *plinth, &row);
    figure->SetColor(isOwned ? Color::White : theme::color::Dimmed);
    rarityShineImage->SetColor(theme::RarityColor(row.rarity));
    rays->SetColor(theme::RarityColor(row.rarity));
    rays->SetActive(isOwned);
    haventCharacterImage->SetActive(!isOwned);
    sparkles->Clear();
}

// Equal grades give a quiet redraw: (3, 3) only sets the stars, while (2, 3) adds sparkles, a
// punch and a cheer.
void UIHeroShowcase::ShowGrade(int preGrade, int grade)
{
    // The tween goes first, since a later step of it would light the figure again after the reset
    // to black.
    flash.Kill();
    figure->look.flash = Color::Black;
    gradeUpEffect->SetActive(false);
    gradeStars->SetCharacterGradeSpineOnlyUp(preGrade, grade);
    gradeStars->SetCharacterGradeImage(grade); // The stars still to be earned stay, in grey.
    if (grade > preGrade) {
        Sparkle(24, theme::color::Accent);
        figure->Punch();
        Cheer(*figure);
    }
}

void UIHeroShowcase::PlayLevelUp()
{
    Sparkle(6, theme::color::Gain);
    figure->Punch(0.08f);
    Cheer(*figure);
}

void UIHeroShowcase::PlayGradeUp()
{
    gradeUpEffect->SetActive(true);
    flash.Kill();
    // One progress value drives both effects, so the rays reach full size just as the figure
    // reaches full white.
    flash = Tween::To(this, 0.f, 1.f, GradeUpSeconds, [this](float progress) {
        gradeUpEffect->SetScale(progress);
        figure->look.flash = {progress, progress, progress};
    }).SetUnscaled();
}

void UIHeroShowcase::Sparkle(int count, Color color)
{
    Random& random = Random::Cosmetic();
    for (int i = 0; i < count; ++i) {
        // Negative y is up. A spark starting at {100, 50} drifts to x 50 and ends between 90 and
        // 200 above the centre, so the sparks draw together as they rise.
        const Vec2 start{random.Range(-130.f, 130.f), random.Range(-20.f, 130.f)};
        ui::Widget& spark = sparkles->Add(Image("UI/sparkle")
                .Size(random.Range(28.f, 56.f))
                .Tint(color)
                .At(Anchor::Center, start));
        spark.OffsetTo({start.x / 2, random.Range(-200.f, -90.f)}, SparkleSeconds);
        // Shrinking takes as long as the drift, so the spark is gone from sight when it is
        // destroyed.
        spark.ScaleTo(0, SparkleSeconds).SetEase(Ease::InQuad).OnComplete([&spark] {
            spark.GetObject().Destroy();
        });
    }
}
