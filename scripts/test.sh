#!/usr/bin/env bash
# Installs the dependencies, builds the whole project with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the complete test suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVRIK_TEST_BUILD_DIR:-$root/build-tests}"

"$root/scripts/install-deps.sh"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIK_SANITIZE=ON \
      -DTAVRIK_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)"

# GUI tests need a display; provide a virtual one when none is available.
cd "$build"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --parallel "$(nproc)"
else
    ctest --output-on-failure --parallel "$(nproc)"
fi
