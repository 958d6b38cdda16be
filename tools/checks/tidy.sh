#!/usr/bin/env bash
# Runs clang-tidy with the project's checks over every source file of a configured build (default: build/release).
# Options go to run-clang-tidy, e.g. a file pattern: tools/checks/tidy.sh 'src/engine/'.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build/release}
[[ -f $build/compile_commands.json ]] || { echo "$build has no compile_commands.json: configure it first" >&2; exit 2; }

# Clang reads neither GCC's precompiled header nor two of its warning options: include the header as plain text.
tidy=$build/tidy
mkdir -p "$tidy"
python3 - "$build" "$tidy" <<'PYTHON'
import json, re, shutil, sys
from pathlib import Path
build, tidy = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
header = build / "CMakeFiles/precompiled.dir/cmake_pch.hxx"
plain = tidy / "precompiled.h"
shutil.copy(header, plain)
entries = json.loads((build / "compile_commands.json").read_text())
for entry in entries:
    command = entry["command"].replace(str(header), str(plain))
    entry["command"] = re.sub(r" -W(no-restrict|no-maybe-uninitialized|invalid-pch)\b", "", command)
(tidy / "compile_commands.json").write_text(json.dumps(entries, indent=1))
PYTHON
exec run-clang-tidy-16 -p "$tidy" -quiet -j "${JOBS:-$(nproc)}" "${@:-$PWD/(src|tools|tests)/}"
