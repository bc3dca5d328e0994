#!/usr/bin/env python3
"""Writes the tables that follow a formula to assets/Json/. With --check, fails when a committed
file is out of date. The tables that are not written here are edited by hand.

growth.py   what a kill pays, and what every kind of growth costs and gives
pace.py     how strong the player is expected to be on reaching each stage
battles.py  stages and dungeons, sized against that player
guide.py    the guide quests and the contents that they open
"""
import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import battles
import growth
import guide

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "Json"


def text_of(rows):
    """One row a line, so that a change reads well in a diff."""
    lines = (json.dumps({**row, "index": str(row["index"])}, ensure_ascii=False) for row in rows)
    return "[\n" + ",\n".join(lines) + "\n]\n"


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    arguments = parser.parse_args()

    stale = []
    for chart, rows in (growth.tables() | battles.tables() | guide.tables()).items():
        path, text = FOLDER / f"{chart}.json", text_of(rows)
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        if arguments.check:
            stale.append(path.name)
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        sys.exit(f"Out of date, run tools/tables/build.py: {', '.join(stale)}")


if __name__ == "__main__":
    main()
