#!/bin/bash
# Installs what is missing, builds Mavu and opens its window. Arguments go to the program.
set -euo pipefail
root=$(dirname "$0")

needs_display=true
for argument; do
    case $argument in -h | --help | --version) needs_display=false ;; esac
done
if $needs_display && [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-} ]]; then
    echo "There is no display; to run without one: xvfb-run -a -s '-screen 0 1920x1080x24' $0" >&2
    exit 1
fi

"$root/scripts/build.sh" default mavu
exec "$root/build/bin/mavu" "$@"
