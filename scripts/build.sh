#!/usr/bin/env bash
# Installs the dependencies, builds every target in Release and installs the
# plug-in bundles where Linux hosts look for them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVRIK_BUILD_DIR:-$root/build}"

"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "$(nproc)"

if [ -x "$root/scripts/install-plugins.sh" ]; then
    "$root/scripts/install-plugins.sh" "$build"
fi
