"""Lets playtest's monkey loose on a new, a middle and a rich account, with backend failures,
restarts, crashes and mail in between. A run that fails leaves its script, to be played again."""

import argparse
import json
import random
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ACCOUNTS = Path(__file__).parent / "accounts"
# The monkey soon spends an account, and sooner or later logs out of it.
TOUCHES_PER_RUN = 1000
TOUCHES_PER_GLANCE = 10
HOUR = 3600


def mishap(chance):
    """What happens between two bouts of touching."""
    away = chance.choice([0, 200, 9 * HOUR, 24 * HOUR, 7 * 24 * HOUR, -24 * HOUR])
    failure = chance.choice(["client", "server", "maintenance", "rejected"])
    mail = {"title": "A gift", "items": {"dia": chance.randrange(1, 5000)}, "days": 1}
    return chance.choice([
        [f"fail {failure} {chance.randint(1, 4)}"],
        [f"fail {failure} {chance.randint(1, 4)}"],
        [f"restart {away}", "recover"],
        [f"crash {away}", "recover"],
        [f"restart {away}"],
        ["recover", "mail " + json.dumps(mail)],
        ["recover"],
        [f"wait {chance.choice([5, 40, 185])}"],
    ])


def script_for(account, seed, touches):
    chance = random.Random(seed)
    lines = (ACCOUNTS / f"{account}.play").read_text().splitlines()
    for _ in range(0, touches, TOUCHES_PER_GLANCE):
        lines += [f"monkey {TOUCHES_PER_GLANCE}", "get popups"]
        if chance.random() < 0.12:
            lines += mishap(chance)
    return lines + ["recover"]


def run(playtest, account, seed, touches):
    """Returns whether all held, and a tally of what was done and seen."""
    lines = script_for(account, seed, touches)
    text = "\n".join(lines) + "\n"
    command = [playtest, "--seed", str(seed), "--lang", "kor" if seed % 2 else "eng"]
    result = subprocess.run(command, input=text, capture_output=True, text=True, errors="replace")
    glances = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("[")]
    if result.returncode != 0:
        script = Path(tempfile.gettempdir()) / f"monkey-{account}-{seed}.play"
        script.write_text(text)
        print(f"FAILED: {' '.join(command)} {script}\n{result.stderr}", flush=True)
    tally = Counter(line.split()[0] for line in lines if line and result.returncode == 0)
    tally["touches"] = len(glances) * TOUCHES_PER_GLANCE
    return result.returncode == 0, tally, {popup for popups in glances for popup in popups}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest")
    parser.add_argument("--touches", type=int, default=100_000)
    parser.add_argument("--accounts", nargs="+", default=["new", "middle", "rich"])
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=1)
    given = parser.parse_args()

    runs = [(given.playtest, given.accounts[number % len(given.accounts)],
             given.first_seed + number, min(TOUCHES_PER_RUN, given.touches - done))
            for number, done in enumerate(range(0, given.touches, TOUCHES_PER_RUN))]
    with ThreadPoolExecutor(given.jobs) as pool:
        held, tallies, popups = zip(*pool.map(lambda each: run(*each), runs))
    total = sum(tallies, Counter())
    seen = sorted(set().union(*popups))
    print(f"{len(seen)} kinds of popup seen: {' '.join(seen)}")
    print(f"{total['touches']} touches in {len(runs)} runs, of which {held.count(False)} failed; "
          f"{total['fail']} backend failures, {total['restart']} restarts, {total['crash']} crashes")
    return 0 if all(held) else 1


sys.exit(main())
