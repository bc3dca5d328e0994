#!/usr/bin/env python3
"""Measures the game's pace with the simulated player, and writes the tables of docs/balance.md.

Each seed is played twice: in one sitting up to guide level 61, and for an hour a day up to the last
guide quest; on a release build the whole takes about ten minutes, and about 15 on a quick one
(--playtest build/quick/playtest), the second part most of it. A whole run rewrites the page's two
tables and the digest of the tables that were played, which is taken before the first game starts;
--check says whether the tables have changed since. --quick plays only the first part and prints
its table without touching the page.
"""
import argparse
import hashlib
import json
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from itertools import pairwise
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]
PAGE = ROOT / "docs/balance.md"
MEASURE = "tools/balance/progress.py --plot docs/balance.svg"


def digest():
    """Of every table but the texts, which cannot change the pace."""
    tables = hashlib.sha256()
    for path in sorted((ROOT / "assets/Json").glob("*.json")):
        if path.name != "Locale.json":
            tables.update(path.name.encode() + b"\0" + path.read_bytes())
    return tables.hexdigest()[:12]


def check():
    """Whether docs/balance.md was measured on the tables as they are."""
    measured = re.search(r"digest\s+`([0-9a-f]+)`", PAGE.read_text(encoding="utf-8"))
    if measured and measured[1] == digest():
        return True
    print(f"The tables have changed since docs/balance.md was measured (digest "
          f"{measured[1] if measured else 'missing'}, now {digest()}). To measure again:\n"
          f"  cmake --build --preset release --target playtest && {MEASURE}\n"
          f"or, on a quick build (about 15 minutes, one of them the first part):\n"
          f"  cmake --build --preset quick --target playtest && "
          f"{MEASURE} --playtest build/quick/playtest", file=sys.stderr)
    return False


def table(name):
    return json.loads((ROOT / f"assets/Json/{name}.json").read_text(encoding="utf-8"))


LAST_QUEST = len(table("Quest_guide"))
OPENING_LEVELS = {row["guide_quest_lv"] for row in table("Content_open")}
SITTING_QUESTS = 60
# The guide level reached on beating stage 10.
FIRST_CHAPTER = next(int(row["index"]) for row in table("Quest_guide")
                     if row["clear_type"] == "guide_stage_clear" and row["clear_value"] >= 10) + 1
MOST_DAYS = 42
SECONDS_AWAY = 23 * 3600


class Step(NamedTuple):
    """A guide level just reached."""
    level: int
    minutes: float
    stage: int
    day: int


class Run:
    """One `playtest`, which is told what to do as its answers come in."""

    def __init__(self, playtest, seed):
        self.process = subprocess.Popen([playtest, "--seed", str(seed)], text=True, bufsize=1,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.steps = [Step(1, 0, 1, 1)]
        self.day = 1

    def play(self, *commands):
        """Gives the `stats` of these commands."""
        print(*commands, "stats", sep="\n", file=self.process.stdin)
        for line in self.process.stdout:
            if line.startswith("{"):
                return json.loads(line)
            level, minutes, stage = line.split()
            self.steps.append(Step(int(level), float(minutes), int(stage), self.day))
        sys.exit(f"playtest failed after {self.steps[-1]}")

    def finish(self):
        self.process.stdin.close()
        if self.process.wait():
            sys.exit("playtest logged errors")

    def reaching(self, level):
        return next((step for step in self.steps if step.level >= level), None)

    def longest_quest(self, key):
        before, after = max(pairwise(self.steps), key=lambda pair: key(*pair))
        return key(before, after), before.level


def battle_figures(stats):
    def total(name):
        return sum(part[name] for part in stats)

    fights = total("boss_fights")
    return {"boss fights lost": f"{fights - total('boss_wins')} of {fights}",
            "kills a minute": f"{60 * total('kills') / total('seconds'):.0f}",
            "killed before reaching the wall": f"{1 - total('kills_at_wall') / total('kills'):.0%}"}


def one_sitting(playtest, seed):
    run = Run(playtest, seed)
    run.play("enter")
    stats = []
    while not any(part["kills"] for part in stats):
        stats.append(run.play("wait 0.2"))
    first_kill = sum(part["seconds"] for part in stats)
    stats.append(run.play(f"guide {FIRST_CHAPTER} 300"))
    first_chapter = stats[-1]
    stats.append(run.play(f"guide {SITTING_QUESTS + 1} 300"))
    run.finish()

    milestones = {"first boss beaten": 7, "three heroes": 11, "first ten-pull": 21,
                  "guide level 40": 40, "guide level 60": 60}
    minutes, quest = run.longest_quest(lambda before, after: after.minutes - before.minutes)
    openings = [step.minutes for step in run.steps
                if step.level in OPENING_LEVELS and step.level <= 40]
    wait = max(after - before for before, after in pairwise(openings))
    return run, {
        "first kill": f"{first_kill:.1f} s",
        **{name: f"{run.reaching(level).minutes:.1f} min" for name, level in milestones.items()},
        "longest quest": f"{minutes:.1f} min (no. {quest})",
        "longest wait for a new content, to level 40": f"{wait:.1f} min",
        "enemies on the field in stages 1 to 10, on average and at most":
            f"{first_chapter['enemies']}, {first_chapter['max_enemies']}",
        **battle_figures(stats)}


def hour_a_day(playtest, seed):
    run = Run(playtest, seed)
    stats = [run.play("enter", "play 60")]
    while not run.reaching(LAST_QUEST) and run.day < MOST_DAYS:
        run.day += 1
        stats.append(run.play(f"restart {SECONDS_AWAY}", "enter", "play 60"))
    run.finish()

    last = run.reaching(LAST_QUEST)
    days, quest = run.longest_quest(lambda before, after: after.day - before.day)
    return run, {
        **{f"guide level and stage after day {day}": "{0.level}, {0.stage}".format(
            max(step for step in run.steps if step.day <= day)) for day in (1, 2, 7, 14)},
        "last guide quest reached": f"day {last.day}" if last else f"not in {MOST_DAYS} days",
        "most nights spent on one quest": f"{days} (no. {quest})", **battle_figures(stats)}


def table_lines(results):
    columns = [figures for _, figures in results.values()]
    return ["| | " + " | ".join(f"seed {seed}" for seed in results) + " |",
            "|---" * (len(results) + 1) + "|",
            *(f"| {name} | " + " | ".join(str(figures[name]) for figures in columns) + " |"
              for name in columns[0])]


def write_page(tables, measured_digest):
    """Puts each table in place of the first table below its heading, and the digest."""
    lines = PAGE.read_text(encoding="utf-8").split("\n")
    for heading, rows in tables.items():
        start = lines.index(heading)
        first = next(i for i in range(start, len(lines)) if lines[i].startswith("|"))
        end = next((i for i in range(first, len(lines)) if not lines[i].startswith("|")),
                   len(lines))
        lines[first:end] = rows
    page, found = re.subn(r"digest(\s+)`[0-9a-f]+`", rf"digest\1`{measured_digest}`",
                          "\n".join(lines), count=1)
    if not found:
        sys.exit(f"{PAGE} names no digest to replace")
    PAGE.write_text(page, encoding="utf-8")


PANEL_WIDTH, PANEL_HEIGHT, MARGIN = 360, 260, 50
COLOURS = ("#d9822b", "#2b7bd9", "#3a9d5d")


def panel(results, caption, minutes_per_unit, time_tick, stage_tick):
    """Stage against time, with a line for each seed."""
    runs = {seed: run for seed, (run, _) in results.items()}
    ends = [run.steps[-1] for run in runs.values()]
    time_ticks = int(max(end.minutes for end in ends) / minutes_per_unit / time_tick) + 1
    stage_ticks = max(end.stage for end in ends) // stage_tick + 1

    def x(time):
        return round(PANEL_WIDTH * time / (time_ticks * time_tick), 1)

    def y(stage):
        return round(PANEL_HEIGHT * (1 - stage / (stage_ticks * stage_tick)), 1)

    yield f'<text x="{PANEL_WIDTH / 2}" y="{PANEL_HEIGHT + 38}">{caption}</text>'
    yield '<text x="-18" y="-16">stage</text>'
    for time in range(0, (time_ticks + 1) * time_tick, time_tick):
        yield f'<path d="M{x(time)} 0V{PANEL_HEIGHT}" stroke="#ddd"/>'
        yield f'<text x="{x(time)}" y="{PANEL_HEIGHT + 18}">{time}</text>'
    for stage in range(0, (stage_ticks + 1) * stage_tick, stage_tick):
        yield f'<path d="M0 {y(stage)}H{PANEL_WIDTH}" stroke="#ddd"/>'
        yield f'<text x="-18" y="{y(stage) + 4}">{stage}</text>'
    for number, (seed, run) in enumerate(runs.items()):
        colour = COLOURS[number % len(COLOURS)]
        points = " ".join(f"{x(step.minutes / minutes_per_unit)},{y(step.stage)}"
                          for step in run.steps)
        yield f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"/>'
        yield f'<text x="32" y="{18 + 16 * number}" fill="{colour}">seed {seed}</text>'


def plot(sittings, days):
    panels = (panel(sittings, "minutes played in one sitting", 1, 20, 10),
              panel(days, "hours played, at an hour a day", 60, 5, 50))
    pitch = PANEL_WIDTH + 2 * MARGIN
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{2 * pitch}" '
             f'height="{PANEL_HEIGHT + 2 * MARGIN}" font-family="sans-serif" font-size="13" '
             'text-anchor="middle">', '<rect width="100%" height="100%" fill="white"/>']
    for number, parts in enumerate(panels):
        lines += [f'<g transform="translate({MARGIN + number * pitch} {MARGIN})">', *parts, "</g>"]
    return "\n".join([*lines, "</svg>\n"])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", default=ROOT / "build/release/playtest")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--quick", action="store_true", help="only the one sitting")
    parser.add_argument("--plot", type=Path, help="writes stage against time to this SVG file")
    parser.add_argument("--check", action="store_true",
                        help="only says whether the tables have changed since the last measure")
    arguments = parser.parse_args()
    if arguments.check:
        sys.exit(0 if check() else 1)

    # Taken first, so that a table changed while the games run is not credited with their pace.
    measured_digest = digest()

    def measure(manner):
        with ThreadPoolExecutor(3) as pool:
            runs = pool.map(lambda seed: manner(arguments.playtest, seed), arguments.seeds)
        results = dict(zip(arguments.seeds, runs))
        print(*table_lines(results), "", sep="\n", flush=True)
        return results

    sittings = measure(one_sitting)
    if arguments.quick:
        print(f"Measured on the tables with digest `{measured_digest}`; the page is unchanged.")
        return
    days = measure(hour_a_day)
    if arguments.plot:
        arguments.plot.write_text(plot(sittings, days))
    if measured_digest != digest():
        sys.exit("The tables changed while they were measured: the page is unchanged.")
    write_page({"## In one sitting": table_lines(sittings),
                "## An hour a day": table_lines(days)}, measured_digest)
    print(f"Measured on the tables with digest `{measured_digest}`, and wrote {PAGE.name}.")


if __name__ == "__main__":
    main()
