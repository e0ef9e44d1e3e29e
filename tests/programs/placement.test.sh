# On a display of either shape the window opens wholly on it, and still fits when it is turned the other way.
source "$(dirname "$0")/support.sh"
keep_place=1

# Usage: fits   The window, frame and all, lies on the display.
fits() {
    local geometry x y width height
    geometry=$(xdotool getwindowgeometry "$window")
    read -r x y < <(grep -oE 'Position: -?[0-9]+,-?[0-9]+' <<<"$geometry" | grep -oE -- '-?[0-9]+' | xargs)
    read -r width height < <(grep -oE 'Geometry: [0-9]+x[0-9]+' <<<"$geometry" | grep -oE '[0-9]+' | xargs)
    echo "window at $x,$y, $width x $height on $screen_width x $screen_height"
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height))
}
window_size() { xdotool getwindowgeometry "$window" | grep -oE '[0-9]+x[0-9]+'; }

# Where the driver finds the button that turns the screen, in a window of this one's size.
turn_button() {
    printf '%s\n' open "wait 2" "tree bottom/_changeScreen" | "$bin/mavu-drive" --size "$(window_size)" |
        grep -v ^zk2m | grep -oE ' [0-9]+,[0-9]+ [0-9]+x[0-9]+' | head -n 1 |
        awk -F'[ ,x]+' '{ print $2 + int($4 / 2), $3 + int($5 / 2) }'
}

for screen in 1080x1920 1920x1080; do
    screen_width=${screen%x*} screen_height=${screen#*x}
    open_window mavu
    await "the main screen" logged "ready to pose"
    fits || fail "the window does not lie on the $screen display"
    before=$(window_size)
    read -r x y < <(turn_button)
    xdotool mousemove --window "$window" "$x" "$y" click 1
    turned() { [[ $(window_size) != "$before" ]]; }
    await "the window to turn" turned
    sleep 1
    fits || fail "the turned window does not lie on the $screen display"
    close_window
    kill "$server"
    wait "$server" 2>/dev/null || true
    rm -rf "$MAVU_DATA_DIR" "$MAVU_CACHE_DIR"
done
! grep '^error' "$scratch/log" || fail "it logged an error"
