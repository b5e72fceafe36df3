#!/usr/bin/env bash
# Builds Tazmir C and its tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test under
# them, with leak detection on.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset asan -DBUILD_TESTING=ON >/dev/null
cmake --build --preset asan
ctest --preset asan-leaks
