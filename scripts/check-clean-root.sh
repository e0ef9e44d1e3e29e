#!/bin/bash
# Usage: scripts/check-clean-root.sh   (as root, with the Debian mirror reachable; takes a while)
# Proves that packages.txt is whole: makes a bare Debian 12 root, puts the committed tree of HEAD in it and there runs
# ./test.sh, ./run.sh without a display and under xvfb-run, and the installed program with the source tree gone.
# Screenshots, logs and timings go to $OUT (default /tmp/mavu-clean-root.out). JOBS=N builds and tests on N processors;
# SANITIZE=1 runs the tests under the sanitizers too, as CI does. KEEP=1 leaves the root ($ROOT, default /tmp/mavu-clean-root) for a look, else it is removed.
set -euo pipefail
cd "$(dirname "$0")/.."

root=${ROOT:-/tmp/mavu-clean-root}
out=${OUT:-/tmp/mavu-clean-root.out}
((EUID == 0)) || { echo "This needs root, for debootstrap and chroot." >&2; exit 1; }
[[ ! -e $root ]] || { echo "$root is in the way; remove it first." >&2; exit 1; }
command -v debootstrap >/dev/null || { apt-get update -qq && apt-get install -y -qq debootstrap; }

# The mirror that this machine's own Debian comes from.
mirror=$(sed -nE 's,^(URIs:|deb)[[:space:]]+(https?://[^[:space:]]+/debian)/?([[:space:]].*)?$,\2,p' \
    /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1 || true)
mirror=${mirror:-http://deb.debian.org/debian}

mkdir -p "$out"
rm -f "$out"/*
started=$SECONDS
step() { printf '%s %5ds  %s\n' "$(date -u +%H:%M:%S)" $((SECONDS - started)) "$*" | tee -a "$out/timings"; }

mounted=()
clean_up() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || umount -l "${mounted[i]}"; done
    if [[ ${KEEP:-} == 1 ]]; then
        echo "The root is kept in $root"
    elif [[ -d $root ]]; then
        # --one-file-system: should an unmount have failed, the host's /dev stays untouched.
        rm -rf --one-file-system "$root"
    fi
}
trap clean_up EXIT
mount_in() {
    mount "$@"
    mounted+=("${*: -1}")
}

step "debootstrap bookworm from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$out/debootstrap.log" 2>&1
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $mirror-security bookworm-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
git archive --prefix=mavu/ HEAD | tar -x -C "$root/root"

mount_in -t proc proc "$root/proc"
mount_in -t sysfs sysfs "$root/sys"
mount_in --bind /dev "$root/dev"
mount_in --bind /dev/pts "$root/dev/pts"
mount_in -t tmpfs tmpfs "$root/dev/shm"

cpus=()
[[ -z ${JOBS:-} ]] || cpus=(taskset -c "0-$((JOBS - 1))")
where=/root/mavu
inside() {
    "${cpus[@]}" chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        ${JOBS:+CMAKE_BUILD_PARALLEL_LEVEL=$JOBS} /bin/bash -c "cd $where && $1"
}
# Usage: on_screen NAME COMMAND   Runs COMMAND under xvfb-run until it logs that it is ready, then keeps a screenshot.
on_screen() {
    inside "mkdir -p /tmp/screen && xvfb-run -a -s '-screen 0 1600x1200x24 -fbdir /tmp/screen' bash -c '
        $2 --verbose 2>/tmp/$1.log & program=\$!
        for ((i = 0; i < 600; i++)); do
            grep -q \"ready to pose\" /tmp/$1.log && break
            kill -0 \$program 2>/dev/null || break
            sleep 0.2
        done
        sleep 2
        cp /tmp/screen/Xvfb_screen0 /tmp/$1.xwd
        kill -TERM \$program
        wait \$program'"
    cp "$root/tmp/$1.log" "$out/$1.log"
    inside "ffmpeg -loglevel error -i /tmp/$1.xwd /tmp/$1.png"
    cp "$root/tmp/$1.png" "$out/$1.png"
    grep -q "ready to pose" "$out/$1.log" || { echo "$2 never got ready" >&2; exit 1; }
    ! grep -E '^(warning|error|critical):' "$out/$1.log" || { echo "$2 logged the above" >&2; exit 1; }
}

step "./test.sh"
inside "./test.sh" 2>&1 | while IFS= read -r line; do printf '%5ds %s\n' $((SECONDS - started)) "$line"; done \
    >"$out/test.log" && grep -q '100% tests passed' "$out/test.log" || { tail -40 "$out/test.log" >&2; exit 1; }
inside "ccache --show-stats" >"$out/ccache.log"

step "./run.sh without a display"
status=0
inside "./run.sh" >"$out/no-display.log" 2>&1 || status=$?
((status != 0)) && [[ $(wc -l <"$out/no-display.log") == 1 ]] && grep -q xvfb-run "$out/no-display.log" ||
    { echo "./run.sh without a display gave $status and:" >&2; cat "$out/no-display.log" >&2; exit 1; }

step "./run.sh under xvfb-run"
on_screen run ./run.sh

step "the installed program, without the source tree"
inside "cmake --install build --prefix /opt/mavu >/dev/null && desktop-file-validate /opt/mavu/share/applications/mavu.desktop"
inside "mv /root/mavu /root/away"
where=/
# A new home, so that it opens the mannequin as on a first start.
inside "mkdir /tmp/home"
on_screen installed "HOME=/tmp/home /opt/mavu/bin/mavu"
inside "mv /root/away /root/mavu"
where=/root/mavu

if [[ ${SANITIZE:-} == 1 ]]; then
    step "PRESET=sanitize ./test.sh"
    inside "PRESET=sanitize ./test.sh" >"$out/sanitize.log" 2>&1 && grep -q '100% tests passed' "$out/sanitize.log" ||
        { tail -40 "$out/sanitize.log" >&2; exit 1; }
fi

step "done"
echo "All went well; screenshots, logs and timings are in $out"
