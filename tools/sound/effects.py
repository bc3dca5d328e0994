"""Every effect sound: its name, its loudness and its recipe. The most often heard are softest."""
from synth import (bell, boom, brass, choir, crack, echo, glass, growl, mix, pluck, repeat, run,
                   steel, thump, whoosh, wood, zap)

# Decibels below full scale of the loudest tenth of a second.
CONSTANT, OFTEN, NORMAL, EVENT = -31, -24, -20, -16

INTERFACE = {
    "UI_button_main": (OFTEN, lambda: run(wood, "E5 A5", 0.025, 0.09)),
    "UI_button_ClickBack": (OFTEN, lambda: run(wood, "G5 C5", 0.04, 0.11)),
    "UI_button_Growth": (OFTEN, lambda: run(bell, "C6 G6", 0.04, 0.22)),
    "UI_button_GearEquip": (NORMAL, lambda: mix(thump(150, 0.12), (0.05, steel(900, 0.25)))),
    "UI_Popup_Victory": (EVENT, lambda: echo(mix(
        run(brass, "G4 C5 E5", 0.12, 0.14), (0.38, run(brass, "C4 E4 C5 G5", 0, 0.9) * 0.6),
        (0.38, run(bell, "C6 E6 G6 C7", 0.07, 0.6) * 0.3)))),
    "SummonAndReward_Complete": (NORMAL, lambda: echo(run(bell, "C5 E5 G5 C6 E6", 0.06, 0.55))),
    "Summon_OnebyOne": (OFTEN - 3, lambda: mix(whoosh(1500, 4000, 0.07), (0.03, wood(1175, 0.1)))),
    "Summon_Legend": (EVENT, lambda: echo(mix(
        thump(80, 0.4), run(choir, "D4 A4 F#5", 0, 1.1),
        run(glass, "D6 F#6 A6 D7 F#7", 0.05, 0.6) * 0.5))),
}

BATTLE = {
    "Mon_Attacked_Normal": (CONSTANT, lambda: mix(thump(210, 0.07), crack(1400, 0.04) * 0.5)),
    "Mon_Attacked_SnowMazeEnhanced": (CONSTANT + 2, lambda: mix(crack(5000, 0.08), glass(2350, 0.14))),
    "Mon_BossAlarm": (EVENT, lambda: mix(
        repeat(lambda: mix(run(brass, "D3 Ab3", 0, 0.42), thump(60, 0.4)), 3, 0.48, 1),
        (0.9, growl(85, 55, 0.8) * 0.5))),
    "Attack_Skill_VariatyExplosion": (OFTEN, lambda: boom(105, 0.4)),
}

ACTIVE_SKILLS = {
    "Badguy1": lambda: mix(thump(130, 0.15), (0.04, whoosh(500, 1900, 0.4))),
    "Badguy2": lambda: mix(boom(65, 0.8), (0.08, repeat(lambda: crack(2500, 0.05), 4, 0.08) * 0.5)),
    "Balkiri": lambda: mix(run(choir, "A4 E5", 0, 0.7) * 0.6, (0.12, steel(1320, 0.6)),
                           whoosh(4500, 700, 0.3)),
    "Bard": lambda: echo(run(pluck, "G3 D4 G4 B4 D5 G5", 0.045, 0.8)),
    "Berserker": lambda: mix(growl(120, 75, 0.55), thump(65, 0.35), (0.25, thump(65, 0.35))),
    "Biking": lambda: mix(brass(147, 0.5), repeat(lambda: whoosh(500, 1300, 0.13), 4, 0.11) * 1.5),
    "Bowmeow": lambda: mix(pluck(165, 0.2), repeat(lambda: whoosh(3800, 1500, 0.16), 5, 0.07)),
    "Coonai": lambda: repeat(lambda: mix(whoosh(6000, 2500, 0.09), steel(2600, 0.1) * 0.3), 3, 0.06),
    "Haori": lambda: mix(whoosh(1200, 6500, 0.18, 0.8), (0.16, echo(steel(1760, 0.5)) * 0.7)),
    "Healer": lambda: mix(run(choir, "F4 A4 C5", 0, 0.9), (0.1, run(bell, "F6 A6 C7", 0.1, 0.5) * 0.4)),
    "Mecha": lambda: mix(zap(1500, 110, 0.32), thump(90, 0.2)),
    "SnowMaze": lambda: mix(whoosh(900, 2600, 0.9), (0.15, run(glass, "B6 F#6 D7 A6", 0.11, 0.4) * 0.35)),
    "Swat": lambda: repeat(lambda: mix(crack(1900, 0.07), thump(140, 0.06)), 5, 0.07),
    "Trooper": lambda: mix(zap(200, 1300, 0.16) * 0.5, (0.14, zap(950, 160, 0.4)), (0.14, boom(85, 0.4))),
    "Tuxido": lambda: mix(repeat(lambda: whoosh(450, 1500, 0.3), 3, 0.18),
                          run(glass, "E5 G5 Bb5 Db6", 0.08, 0.3) * 0.3),
    "Woodsman": lambda: mix(run(wood, "A3 E3 A2", 0.1, 0.25), (0.2, boom(70, 0.4) * 0.6)),
    "fireMazeFall": lambda: mix(whoosh(3200, 350, 0.7, 0.7), zap(1300, 330, 0.7) * 0.12),
    "fireMazeCollide": lambda: mix(boom(48, 1.1), (0.2, repeat(lambda: crack(3200, 0.03), 7, 0.09) * 0.3)),
}

ENHANCE_SKILLS = {
    "Badguy": lambda: mix(crack(2600, 0.14), thump(110, 0.16), zap(2400, 900, 0.2) * 0.2),
    "Balkiri": lambda: mix(whoosh(1600, 4800, 0.16), (0.08, steel(1568, 0.3) * 0.5)),
    "Bard": lambda: run(pluck, "D5 G5", 0.07, 0.35),
    "Berserker": lambda: mix(whoosh(1300, 300, 0.22), growl(140, 100, 0.18) * 0.3),
    "Biking": lambda: mix(boom(80, 0.3), steel(420, 0.3) * 0.6),
    "Bowmeow": lambda: mix(pluck(220, 0.16), (0.02, whoosh(4200, 2200, 0.14))),
    "Coonai": lambda: mix(whoosh(7000, 3500, 0.08), (0.03, steel(3100, 0.12) * 0.4)),
    "Haori": lambda: mix(whoosh(5200, 1700, 0.14, 0.2), steel(2090, 0.2) * 0.3),
    "Healer": lambda: mix(thump(120, 0.2), run(bell, "F5 C6", 0, 0.45) * 0.7),
    "Healer2": lambda: run(bell, "A5 C6 F6", 0.05, 0.25),
    "Horukan": lambda: mix(zap(260, 780, 0.08), (0.06, boom(125, 0.3))),
    "Mecha1": lambda: run(lambda f, length: zap(f, f * 1.05, length), "A5 E6 A6", 0.07, 0.07),
    "Mecha2": lambda: zap(2100, 650, 0.15),
    "SnowMaze": lambda: mix(whoosh(2800, 6000, 0.18), run(glass, "F#6 B6", 0.05, 0.25) * 0.5),
    "Swat": lambda: mix(thump(170, 0.14), crack(900, 0.12), (0.14, steel(1150, 0.07) * 0.4)),
    "Trooper": lambda: mix(zap(620, 310, 0.25), repeat(lambda: crack(4500, 0.03), 4, 0.05)),
    "Tuxido": lambda: mix(whoosh(2200, 3600, 0.1), (0.04, run(glass, "G5 Db6", 0.06, 0.25) * 0.5)),
    "fireMaze": lambda: mix(whoosh(280, 1100, 0.32, 0.25), repeat(lambda: crack(3000, 0.02), 4, 0.07) * 0.4),
}

# One for each page of the story.
STORY = [
    lambda: run(bell, "G4 B4 D5 G5", 0.22, 1.4),
    lambda: mix(whoosh(700, 250, 2), run(choir, "E3 G3 B3", 0, 2) * 0.5),
    lambda: mix(run(pluck, "E3 G3 Bb3 A3", 0.2, 0.3), (0.7, growl(90, 65, 0.8) * 0.4)),
    lambda: repeat(lambda: bell(587, 1), 3, 0.4),
    lambda: run(pluck, "G3 B3 D4 E4 G4 B4", 0.13, 0.8),
    lambda: mix(repeat(lambda: thump(75, 0.25), 4, 0.22, 1), (0.66, run(brass, "D4 A4", 0, 0.8))),
    lambda: mix(run(brass, "D4 G4 B4", 0.16, 0.18), (0.5, run(brass, "G3 B4 D5", 0, 1.2) * 0.7)),
]

EFFECTS = {
    **INTERFACE,
    **BATTLE,
    **{f"Attack_Skill_Active_{name}": (NORMAL, make) for name, make in ACTIVE_SKILLS.items()},
    **{f"Attack_Skill_Enhanced_{name}": (OFTEN - 1, make) for name, make in ENHANCE_SKILLS.items()},
    **{f"Story_{page}": (NORMAL, lambda make=make: echo(make(), 0.16))
       for page, make in enumerate(STORY, 1)},
}
