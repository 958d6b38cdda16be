#!/usr/bin/env python3
"""Writes the regular content under assets/ from the sources in this folder. The results are committed."""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True

import equipment  # noqa: E402
import gear_skills  # noqa: E402
import items  # noqa: E402
import par  # noqa: E402
import rewards  # noqa: E402
import stages  # noqa: E402
import store  # noqa: E402

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
SOURCES = (items, equipment, gear_skills, rewards, store, par, stages)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a file is out of date")
    check = parser.parse_args().check

    stale = 0
    for source in SOURCES:
        for name, text in source.files():
            path = ASSETS / name
            if path.exists() and path.read_bytes() == text.encode():
                continue
            stale += 1
            if check:
                print(f"assets/{name} differs from tools/content/{source.__name__}.py: run tools/content/generate.py")
            else:
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_bytes(text.encode())
                print(f"wrote assets/{name}")
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
