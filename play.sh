#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages.sh"
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null && cmake --build --preset release --target wickward)
exec "$root/build/release/bin/wickward" "$@"
