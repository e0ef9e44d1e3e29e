# The installed program finds its assets wherever it was put, with the source and build folders out of its sight, and its
# desktop entry is valid and names the installed program and icon.
source "$(dirname "$0")/support.sh"
prefix=$scratch/prefix
source_tree=$(realpath "$(dirname "$0")/../..")

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/mavu.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "the icon \"$icon\" is not installed"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[[ -x $prefix/bin/$command ]] || fail "the desktop entry starts \"$command\", which is not installed"

# The program runs in a mount namespace of its own, where both folders are empty. The build folder goes first, since
# it is usually inside the source tree.
if unshare --mount true 2>/dev/null; then
    unshare=(unshare --mount)
elif unshare --mount --map-root-user true 2>/dev/null; then
    unshare=(unshare --mount --map-root-user)
else
    unshare=()
    echo "This system lets no one make a mount namespace, so the source tree stays in sight." >&2
fi
mkdir "$scratch/hidden"
if ((${#unshare[@]})); then
    cat >"$scratch/hidden/mavu" <<EOF
#!/bin/bash
exec ${unshare[*]} bash -c 'mount -t tmpfs none "\$1" && mount -t tmpfs none "\$2" && exec "\${@:3}"' hide \\
    "$build" "$source_tree" "$prefix/bin/mavu" "\$@"
EOF
    chmod +x "$scratch/hidden/mavu"
else
    ln -s "$prefix/bin/mavu" "$scratch/hidden/mavu"
fi
bin=$scratch/hidden
open_window mavu
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ $(xdotool search --class "^$class\$") == "$window" ]] || fail "the window's class is not \"$class\""
await "the mannequin" logged "ready to pose"
close_window
! grep -E '^(warning|error|critical):' "$scratch/log" || fail "it logged a warning or an error"
