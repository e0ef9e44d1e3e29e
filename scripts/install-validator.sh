#!/bin/bash
# Usage: install-validator.sh FOLDER
# Installs the Khronos glTF validator from npm into FOLDER/node_modules, for the tests that check what the packer
# writes. Without Node.js, npm or the registry it says why and leaves nothing, and those tests are skipped.
set -uo pipefail
folder=$1
version=2.0.0-dev.3.10

installed=$folder/node_modules/gltf-validator/package.json
if [[ -f $installed ]] && grep -q "\"version\": \"$version\"" "$installed"; then exit 0; fi

if ! command -v npm >/dev/null; then
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends nodejs npm; } \
        >/dev/null 2>&1
fi
if ! command -v npm >/dev/null; then
    echo "install-validator.sh: npm cannot be installed; the glTF validator's tests will be skipped" >&2
    exit 0
fi
mkdir -p "$folder"
if ! npm install --prefix "$folder" --no-save --no-audit --no-fund --fetch-retries=1 --fetch-timeout=30000 \
    "gltf-validator@$version" >"$folder/npm.log" 2>&1; then
    echo "install-validator.sh: npm could not install gltf-validator (see $folder/npm.log);" \
        "the glTF validator's tests will be skipped" >&2
    rm -rf "$folder/node_modules/gltf-validator"
fi
exit 0
