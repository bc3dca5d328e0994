#!/usr/bin/env python3
"""Measures how far each hero takes one fixed party, and rewrites the tables in docs/heroes.md.

Exits 1 if a hero is more than 15 % off its rarity's median or the medians do not rise.
"""
import argparse
import json
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from statistics import mean, median
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]
DOCUMENT = ROOT / "docs/heroes.md"
MARK = "<!-- Written by tools/balance/heroes.py from here on. -->"

RARITIES = ("normal", "rare", "epic", "legend")
SEEDS = (1, 2, 3)
TOLERANCE = 0.15

# The companions have this hero's stats and shot, and skills that never come.
PLAIN_MODEL = "3"
COMPANIONS = ("101", "102")
NEVER = 1_000_000
GUIDE_LEVEL = 24  # Heroes' damage is counted, and no calendar opens yet.


class Growth(NamedTuple):
    """What all three heroes have. They wear nothing and own no artifacts."""
    level: int
    stars: int
    common: dict

    def __str__(self):
        common = ", ".join(f"`{name}` {level}" for name, level in self.common.items())
        return f"Level {self.level}, {self.stars} stars; common levels {common}."


# Five stars open the passives, which add to every hit of a skill and so favour kits of many hits.
GROWTHS = {
    "Early": Growth(150, 2, {"atk": 300, "hp": 300, "def": 300, "atk_speed": 8}),
    "Late": Growth(400, 5, {"atk": 1000, "hp": 1000, "def": 1000, "atk_speed": 20,
                            "crit_chance": 100, "crit_dmg": 100, "atk_range": 30}),
}


def table(name, assets=ROOT / "assets"):
    rows = json.loads((assets / "Json" / f"{name}.json").read_text(encoding="utf-8"))
    return {row["index"]: row for row in rows}


def assets_with_companions(folder):
    """The shipped assets, with the two plain heroes added to their tables."""
    (folder / "Json").mkdir()
    for entry in (ROOT / "assets").iterdir():
        if entry.name != "Json":
            (folder / entry.name).symlink_to(entry)
    tables = {file.stem: table(file.stem) for file in (ROOT / "assets/Json").glob("*.json")}
    heroes, skills = tables["Char_list"], tables["Character_skill"]
    for hero in COMPANIONS:
        heroes[hero] = heroes[PLAIN_MODEL] | {"index": hero, "show": 0}
        for kind in ("", "enhance_"):
            skills[kind + hero] = skills[kind + PLAIN_MODEL] | {
                "index": kind + hero, "condition": NEVER}
    for name, rows in tables.items():
        (folder / "Json" / f"{name}.json").write_text(json.dumps(list(rows.values())))
    return folder


class Game:
    """One playtest process."""

    def __init__(self, command, seed):
        self.process = subprocess.Popen([*command, "--seed", str(seed)], text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.send("enter")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()
        if self.process.returncode:
            raise RuntimeError("playtest failed")

    def send(self, lines):
        print(lines, file=self.process.stdin, flush=True)

    def set(self, path, value):
        self.send(f"set {path} {json.dumps(value)}")

    def field(self, hero, growth):
        """Puts the hero between the two companions."""
        party = [COMPANIONS[0], hero, COMPANIONS[1]]
        for member in party:
            self.set(f"PlayerCharacterInformation/characterDict/{member}",
                     {"id": member, "level": growth.level, "grade": growth.stars})
        # A whole record is read as a stored one: without the mark, its attack speed level would
        # count the old steps of 0.002 and be cut to a fifth.
        self.set("PlayerCommonStatLevelInformation",
                 {f"{name}_level": level for name, level in growth.common.items()}
                 | {"atk_speed_in_hundredths": True})
        self.set("PlayerInformation/presetDict/1", party + [""] * 3)
        self.set("PlayerInformation/guide_quest_level", GUIDE_LEVEL)
        self.send("restart\nenter\ndismiss")
        # The records are read again at the start, as stored ones: the game must hold these levels.
        for name, level in growth.common.items():
            self.send(f"expect PlayerCommonStatLevelInformation/{name}_level {level}")

    def trial(self, stage):
        self.send(f"trial {stage}")
        return json.loads(self.process.stdout.readline())

    def reach(self, stages):
        """The highest stage won, by bisection."""
        won, lost = 0, stages
        while lost - won > 1:
            stage = (won + lost) // 2
            won, lost = (stage, lost) if self.trial(stage)["won"] else (won, stage)
        return won


class Result(NamedTuple):
    reaches: tuple
    damage: float  # In companions: 1 is what one of them dealt.
    wear: float  # Percent of the fortress lost in a minute, after healing.
    casts: float  # Of the active skill, in a minute.

    @property
    def reach(self):
        return mean(self.reaches)


def measure(command, heroes, growth):
    """Each hero's result, and each rarity's median reach."""
    stages = len(table("Stage")) - 1

    def for_each(job):
        """For each hero, the job's result on every seed."""
        def run(seed):
            with Game(command, seed) as game:
                results = []
                for hero in heroes:
                    game.field(hero, growth)
                    results.append(job(game, hero))
                return results
        with ThreadPoolExecutor(len(SEEDS)) as pool:
            return dict(zip(heroes, zip(*pool.map(run, SEEDS))))

    reaches = for_each(lambda game, _: game.reach(stages))
    medians = {
        rarity: median(mean(reaches[hero]) for hero in heroes if heroes[hero]["rarity"] == rarity)
        for rarity in RARITIES}

    # Heroes of a rarity are compared on the same two stages, which have different bosses.
    def compare(game, hero):
        stage = round(medians[heroes[hero]["rarity"]])
        return [game.trial(stage - 1), game.trial(stage)]

    results = {}
    for hero, runs in for_each(compare).items():
        def total(value):
            return sum(value(fight) for fights in runs for fight in fights)
        minutes = total(lambda fight: fight["seconds"]) / 60
        plain = total(lambda fight: mean(fight["heroes"][one]["dealt"] for one in COMPANIONS))
        results[hero] = Result(
            reaches[hero],
            damage=total(lambda fight: fight["heroes"][hero]["dealt"]) / plain,
            wear=total(lambda fight: 100 * fight["unhealed"] / fight["health"]) / minutes,
            casts=total(lambda fight: fight["heroes"][hero]["casts"]) / minutes)
    return results, medians


def report(heroes, results, medians):
    """The lines of a Markdown table, and whether the target holds."""
    texts = table("Locale")
    lines = ["| hero | rarity | job | stage by seed | off median | damage | wear | casts |",
             "|---|---|---|---|--:|--:|--:|--:|"]
    worst = 0
    for hero in sorted(heroes, key=lambda hero: RARITIES.index(heroes[hero]["rarity"])):
        row, result = heroes[hero], results[hero]
        off = result.reach / medians[row["rarity"]] - 1
        worst = max(worst, abs(off))
        lines.append(
            f"| {hero} {texts[row['name_loc_id']]['eng']} | {row['rarity']} | {row['job']} "
            f"| {', '.join(map(str, result.reaches))} | {round(100 * off):+} % "
            f"| {result.damage:.1f} | {result.wear:.0f} | {result.casts:.1f} |")
    summary = ", ".join(f"{rarity} {reach:.1f}" for rarity, reach in medians.items())
    lines += ["", f"Median stage: {summary}. The farthest hero is {100 * worst:.0f} % off."]
    rising = all(medians[low] < medians[high] for low, high in zip(RARITIES, RARITIES[1:]))
    return lines, rising and worst <= TOLERANCE


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", default=ROOT / "build/release/playtest")
    playtest = parser.parse_args().playtest

    heroes = table("Char_list")
    lines, holds = [MARK], True
    with tempfile.TemporaryDirectory() as folder:
        command = [playtest, "--assets", assets_with_companions(Path(folder))]
        for name, growth in GROWTHS.items():
            rows, within = report(heroes, *measure(command, heroes, growth))
            section = ["", f"## {name}", "", str(growth), "", *rows]
            print("\n".join(section), flush=True)
            lines += section
            holds &= within
    introduction = DOCUMENT.read_text(encoding="utf-8").split(MARK)[0]
    DOCUMENT.write_text(introduction + "\n".join(lines) + "\n", encoding="utf-8")
    return 0 if holds else 1


if __name__ == "__main__":
    sys.exit(main())
