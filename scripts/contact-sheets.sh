#!/bin/bash
# Puts a picture of every screen side by side: scripts/contact-sheets.sh [BUILD_FOLDER] [OUT_FOLDER]
# writes screens-wide.png and screens-tall.png in English, screens-wide-chinese.png, and screens-tall-traditional.png.
# Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
out=$(realpath "${2:-build/screens}")
visit=$PWD/tools/screens/screens.drive
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"

# NAME SIZE LANGUAGE CELL COLUMNS UNTITLED, the last being the name of a new save in that language.
sheet() {
  local name=$1 size=$2 language=$3 cell=$4
  mkdir -p "$scratch/$name"
  sed "s/text:Untitled_0/text:$6/" "$visit" >"$scratch/$name.drive"
  (cd "$scratch/$name" && "$build/bin/mavu-drive" --size "$size" --language "$language" "$scratch/$name.drive" >/dev/null)
  cp -r "$scratch/$name" "$out/"
  montage -label '%t' -font DejaVu-Sans -pointsize 18 -fill '#ECEDEF' -background '#101114' -geometry "$cell+8+8" \
    -tile "$5" "$scratch/$name"/*.png "$out/$name.png"
  echo "$out/$name.png"
}

sheet screens-wide 1280x720 English 640x360 6x Untitled_0
sheet screens-tall 720x1280 English 270x480 9x Untitled_0
sheet screens-wide-chinese 1280x720 Chinese 640x360 6x 未命名_0
sheet screens-tall-traditional 720x1280 TChinese 270x480 9x 未命名_0
