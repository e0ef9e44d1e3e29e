#!/bin/bash
# Installs what is missing, builds everything and runs every test. No display is needed.
# Arguments go to CTest ("-R journey"); PRESET=sanitize runs the tests under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

preset=${PRESET:-default}
scripts/build.sh "$preset"
ctest --preset "$preset" -j "$(nproc)" --output-on-failure --no-tests=error "$@"
