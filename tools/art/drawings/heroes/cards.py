"""Each hero's figure and shot, and the cards and pieces that are cut from the figure."""
from ink import gradient, path, svg

from . import epic, legend, normal, rare
from .materials import clipped, frame, gleam, sparkle

PUZZLE = ("M12 22H37Q30 5 48 5Q66 5 59 22H82V46Q94 42 94 55Q94 68 82 64V90H12V65Q22 68 22 55"
          "Q22 43 12 46Z")


def card(picture):
    return svg((0, 0, 128, 128), clipped(frame(128, 128, 16), picture))


def piece(hero):
    return svg((0, 0, 100, 96), gradient("gold", "#ffe07a", "#f08a24"),
               path(PUZZLE, "url(#gold)", 0),
               clipped(PUZZLE, hero.standing(47, 118, 0.72)), path(PUZZLE, "none"),
               gleam("M42 13Q47 9 53 12", 3), sparkle(84, 20, 11))


def files():
    for draw in (*normal.HEROES, *rare.HEROES, *epic.HEROES, *legend.HEROES):
        hero = draw()
        yield f"Art/Actors/Hero_{hero.name}.svg", svg(
            (-100, -172, 200, 186), *hero.parts(), data_rig=f"hero_{hero.style}", data_pivot="0 0")
        yield f"Art/Fx/Shot_{hero.name}.svg", svg((-40, -28, 80, 56), hero.shot, data_scale=0.8)
        yield f"Art/UnitCard/face_{hero.id}.svg", card(hero.standing(56, 142, 0.94))
        yield f"Art/UnitCard/portrait_{hero.id}.svg", card(hero.standing(62, 174, 1.25))
        if draw in legend.HEROES:
            yield f"Art/Goods/ui_icon_char_piece_legend_{hero.id}.svg", piece(hero)
