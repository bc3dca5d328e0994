/*
 * Lays out a hero's figure on a plinth, fills both from a hero's row, and plays a short cheer that
 * returns to idle.
 */
#include "screens/heroes/HeroStage.h"

#include "core/ui/Kit.h"
#include "data/tables/HeroTables.h"

namespace {

// At a scale of 1.
constexpr Vec2 PlinthSize{114, 55};
constexpr float PlinthTop = 30;

constexpr float CheerSeconds = 1.2f;

Routine CoCheer(Ref<ui::FigureView> figure)
{
    figure->player.Continue("win");
    co_await WaitForSecondsRealtime(CheerSeconds);
    figure->Play("idle");
}

} // namespace

ui::Node ui::nodes::HeroOnPlinth(
    const Slot<FigureView>& figure, const Slot<ui::Image>& plinth, float scale)
{
    return Stack(Image(plinth, "UI/plinth")
                     .Size(PlinthSize.x * scale, PlinthSize.y * scale)
                     .At(Anchor::Bottom)
                     .Tint(theme::Tile.top),
        Actor(figure, scale).At(Anchor::Bottom, {0, -PlinthTop * scale}).Pivot(Anchor::Bottom))
        .Fill();
}

void ShowOnPlinth(ui::FigureView& figure, ui::Image& plinth, const CharacterListInformation* hero)
{
    figure.SetFigure(hero ? hero->prefab_name : "");
    // A null hero clears the figure's name and gives the plinth its neutral colour.
    figure.Play("idle");
    plinth.SetColor(hero ? theme::RarityColor(hero->rarity) : theme::Tile.top);
}

void Cheer(ui::FigureView& figure)
{
    // Without this, an earlier cheer still waiting would switch to idle in the middle of the new
    // one.
    figure.StopAllRoutines();
    figure.StartRoutine(CoCheer(&figure));
}
