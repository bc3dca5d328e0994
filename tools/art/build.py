#!/usr/bin/env python3
"""Writes the drawings to assets/. With --check, fails when a committed file is out of date.

Every module under drawings/ that has a `files()` yields (path below assets/, text) pairs.
"""
import argparse
import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"


def drawings(prefix):
    for source in sorted((HERE / "drawings").rglob("*.py")):
        name = ".".join(source.relative_to(HERE).with_suffix("").parts)
        if name.startswith(f"drawings.{prefix}"):
            yield from getattr(importlib.import_module(name), "files", tuple)()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefix", nargs="?", default="", help="only these modules, e.g. heroes")
    parser.add_argument("--check", action="store_true")
    arguments = parser.parse_args()

    stale = []
    for name, text in drawings(arguments.prefix):
        path = ASSETS / name
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        stale.append(name)
        if not arguments.check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")

    if arguments.check and stale:
        sys.exit("out of date, run tools/art/build.py: " + ", ".join(stale))
    print(f"{len(stale)} files written")


if __name__ == "__main__":
    main()
