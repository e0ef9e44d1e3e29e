# The shapes sample in a real window: it turns, takes keys, drags and the wheel, survives a resize, quits cleanly
# and is never smaller than the least size.
source "$(dirname "$0")/support.sh"
sky=8A9099

open_window mavu-samples shapes --size 800x600
await "the sky in the top right corner" pixel_is 799 0 $sky
pixel_is 400 500 $sky && fail "the ground is not at the bottom"
await "the shapes to turn" picture_is_not "$(picture)"

xdotool mousemove 400 300 key space
await "the space bar to stop them" picture_rests

still=$(picture)
xdotool mousedown 1 mousemove 450 300 mousemove 500 300 mouseup 1
await "a drag to turn them" picture_is_not "$still"
await "them to rest" picture_rests

still=$(picture)
xdotool click 5
await "the wheel to scale them" picture_is_not "$still"

xdotool windowsize --sync "$window" 1100 900
await "the picture to fill the larger window" pixel_is 1099 0 $sky
pixel_is 550 700 $sky && fail "the ground is gone"
pixel_is 1099 899 000000 && fail "the new corner is not drawn"

close_window
kill "$server"
wait "$server" 2>/dev/null || true

# A window asked for below the least that the screens fit in opens at that least.
open_window mavu-samples shapes --size 400x300
least_size() { [[ $(xdotool getwindowgeometry "$window") == *"Geometry: 540x540"* ]]; }
await "the window to be 540 x 540" least_size
await "the sky in the top right corner of the least window" pixel_is 539 0 $sky
close_window
