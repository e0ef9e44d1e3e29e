#!/bin/bash
# Makes the pictures of README.md again, with the driver of a build: scripts/readme-pictures.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
pictures=$PWD/docs/pictures
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The main screen, with the right hand raised by its handle.
cd "$scratch"
"$build/bin/mavu-drive" --data "$scratch/data" --size 1280x720 >/dev/null <<'SCRIPT'
open
wait 3
click model/Hips/Spine
wait 0.5
press "IK RightHand/posHelper"
move 540,320
move 520,220
move 530,150
release
settle
shot main-screen.png
SCRIPT
cp main-screen.png "$pictures/"
