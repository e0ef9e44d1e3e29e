# The widget gallery in a real window: a click, a slider, the wheel, typing and the clipboard.
source "$(dirname "$0")/support.sh"
click_at() { xdotool mousemove "$1" "$2" click 1; }

open_window mavu-samples gallery --size 1280x720
await "the gallery" pixel_is 4 400 15171A
click_at 100 170
await "the click" logged "click 1"

click_at 160 35
await "the inputs page" pixel_is 150 162 FF9F43
xdotool mousemove 200 162 mousedown 1 mousemove 260 162 mousemove 300 162 mouseup 1
await "the slider to fill" pixel_is 260 162 FF9F43

click_at 640 170
xdotool type "Mavu "
xdotool key ctrl+a ctrl+c End ctrl+v Return
await "typed and pasted text" logged "nameField=Mavu Mavu "

click_at 240 35
xdotool mousemove 200 300
await "the lists page" picture_rests
still=$(picture)
xdotool click --repeat 3 5
await "the wheel to scroll" picture_is_not "$still"

close_window
