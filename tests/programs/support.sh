# Sourced by the tests of this folder, which get the build folder as their argument.
set -euo pipefail

build=$(realpath "$1")
bin=$build/bin
scratch=$(mktemp -d)
export MAVU_DATA_DIR=$scratch/data MAVU_CACHE_DIR=$scratch/cache HOME=$scratch
unset XDG_CONFIG_HOME DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
# A desktop has its session bus. Without one, the window's first call to the bus forks a launcher, and a child forked
# while other threads allocate can hang in the address sanitizer's allocator before it execs.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$scratch/no-bus}

program='' server=''
# The display that `open_window` starts; a test may give it another size first.
screen_width=1600 screen_height=1200
clean_up() {
    [[ -z $program ]] || kill -KILL "$program" 2>/dev/null || true
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$scratch/log" >&2 2>/dev/null
    exit 1
}

# Usage: await WHAT COMMAND...   Machines differ in speed, so tests wait for an outcome and not for a time.
await() {
    local deadline=$((SECONDS + 90))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.1
    done
}

logged() { grep -qF -- "$1" "$scratch/log"; }

# Usage: expect_exit STATUS TEXT COMMAND...
expect_exit() {
    local status=0
    "${@:3}" >"$scratch/log" 2>&1 || status=$?
    ((status == $1)) && logged "$2" || fail "${*:3} gave $status; expected $1 and \"$2\""
}

# Usage: open_window PROGRAM ARGUMENT...   Starts it on a display of its own and sets $window, which it moves to the
# top left unless $keep_place is set.
open_window() {
    # Emptied here, not only by the redirection, which the background shell may make after the wait below has read
    # the number of an earlier display.
    : >"$scratch/display"
    Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nocursor -noreset -fbdir "$scratch" 3>"$scratch/display" 2>/dev/null &
    server=$!
    await "the display" test -s "$scratch/display"
    export DISPLAY=:$(<"$scratch/display")
    : >"$scratch/log"
    "$bin/$1" --verbose "${@:2}" 2>"$scratch/log" &
    program=$!
    await "the first frame" logged "first frame shown"
    window=$(xdotool search --onlyvisible --name Mavu)
    [[ -n ${keep_place:-} ]] || xdotool windowmove --sync "$window" 0 0
    xdotool windowfocus --sync "$window"
}

# Ends the program at once, as a power cut would, before it can save anything more.
kill_program() {
    kill -KILL "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=''
}

close_window() {
    kill -TERM "$program"
    wait "$program" || fail "the program ended with $?"
    program=''
}

# The display's pixels, 4 bytes each, are the end of the file that Xvfb keeps them in.
pixels() { tail -c $((screen_width * screen_height * 4)) "$scratch/Xvfb_screen0"; }
picture() { pixels | cksum; }
picture_is_not() { [[ $(picture) != "$1" ]]; }
picture_rests() {
    local before
    before=$(picture)
    sleep 1
    [[ $(picture) == "$before" ]]
}

# Usage: pixel X Y   Prints RRGGBB.
pixel() {
    local start=$(($(stat -c %s "$scratch/Xvfb_screen0") - (screen_width * (screen_height - $2) - $1) * 4))
    od -An -tx4 -j $start -N 4 "$scratch/Xvfb_screen0" | tail -c 7
}
pixel_is() { [[ $(pixel "$1" "$2") == "${3,,}" ]]; }
