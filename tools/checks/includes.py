#!/usr/bin/env python3
"""Checks that includes under src/ point down the tiers and that platform libraries stay at the bottom."""
import re
import sys
from pathlib import Path

TIERS = [["engine"], ["services"], ["foundation"], ["data"], ["backend"], ["progression"],
         ["battle", "skills", "enemy_skills"], ["lobby"], ["app"]]
TIER_OF = {folder: tier for tier, folders in enumerate(TIERS) for folder in folders}
PLATFORM = re.compile(r"SDL|GLES|EGL|box2d|AL/|sqlite3|SQLiteCpp")
INCLUDE = re.compile(r'\s*#include\s+(["<])([^">]+)')


def fault(folder, quote, header):
    if quote == "<":
        if PLATFORM.match(header) and folder not in ("engine", "services"):
            return "only engine/ and services/ may use this library"
        return None
    target = header.split("/")[0]
    if target not in TIER_OF:
        return "write the path from src/"
    if TIER_OF[target] > TIER_OF[folder]:
        return f"{folder}/ lies below {target}/"
    if folder == "battle" and target in ("skills", "enemy_skills") and not header.startswith(f"{target}/base/"):
        return f"battle/ sees only {target}/base/"
    return None


def main():
    source = Path(__file__).resolve().parents[2] / "src"
    faults = 0
    for path in sorted(p for p in source.rglob("*") if p.suffix in (".h", ".cpp")):
        folder = path.relative_to(source).parts[0]
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if (match := INCLUDE.match(line)) and (reason := fault(folder, *match.groups())):
                print(f"{path}:{number}: {match[2]}: {reason}")
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
