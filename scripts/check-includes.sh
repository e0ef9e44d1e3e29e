#!/bin/bash
# Fails when a floor includes one above it, or an outside library shows where it must not.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
# Usage: refuse REASON PATTERN GREP-ARGUMENT...
refuse() {
    local found
    found=$(grep -rnsE "^\s*#\s*include\s*$2" "${@:3}") || true
    [[ -n $found ]] || return 0
    sed "s|\$|  <- $1|" <<<"$found" >&2
    status=1
}

above=app
for floor in host drawing workspace scene ui tween foundation engine; do
    refuse "points up from $floor" "[\"<]($above|tools|samples|tests)/" "src/$floor"
    above+="|$floor"
done
refuse "the host knows only the engine" '["<](drawing|workspace|scene|ui|tween|foundation)/' src/host
refuse "includes are rooted at src/" '"\.\./' src

outside='<(SDL|epoxy|GL|AL/|Bullet|bt[A-Z]|libav|libsw|nlohmann|yaml-cpp|spdlog|curl|zip|spng|turbojpeg|jpeglib|gif_lib'
outside+='|libimagequant|ft2build|freetype|hb[.-]|fontconfig|linebreak|tiny_gltf)'
refuse "only the engine uses this library" "$outside" src --exclude-dir=engine

exit $status
