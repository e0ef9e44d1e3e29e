#!/bin/bash
# Fails when a source file is not formatted. With --fix it formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--dry-run --Werror)
[[ ${1:-} != --fix ]] || mode=(-i)
git ls-files -z '*.h' '*.cpp' | xargs -0 -P "$(nproc)" -n 50 clang-format-16 "${mode[@]}"
