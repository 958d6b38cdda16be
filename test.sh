#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest.
# PRESET=debug or PRESET=asan picks another build than release.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

tools/install-packages.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
