# The real window: a first start opens the mannequin in the system's language, and the mouse drags its hand.
source "$(dirname "$0")/support.sh"

# The driver says where things are in a window of the same size.
place() {
    printf '%s\n' open "wait 4" "$2" "wait 1" "tree $1" | "$bin/mavu-drive" | grep -v ^zk2m |
        grep -oE ' [0-9]+,[0-9]+' | head -n 1 | tr , ' '
}
read -r selector_x selector_y < <(place ch_001_rig/selector step)
read -r x y < <(place '"IK RightHand/posHelper"' "click ch_001_rig/selector")

LANG=zh_TW.UTF-8 LANGUAGE='' open_window mavu
await "the main screen" logged "ready to pose"
logged "CurrentLanguage = TChinese" || fail "it is not in the system's language"

# The figure is warm in colour; the backdrop, the bars and the handles are grey.
warm() { (($(pixel "$1" "$2" | sed -E 's/(..)..(..)/0x\1 - 0x\2/') > 20)); }
grey() { ! warm "$@"; }
dark() { ((0x$(pixel "$1" "$2" | head -c 2) < 64)); }

await "the tool column" dark 1278 400
await "the figure to fly in" warm "$x" "$y"
await "the view to rest" picture_rests
xdotool mousemove "$selector_x" "$selector_y" click 1
await "the hand's handle" grey "$x" "$y"
await "the handles to rest" picture_rests

warm $((x - 52)) $((y - 198)) && fail "the figure is in the way"
xdotool mousemove "$x" "$y" mousedown 1 sleep 0.3
for step in 1 2 3 4 5; do xdotool mousemove $((x - 14 * step)) $((y - 44 * step)) sleep 0.1; done
xdotool mouseup 1
await "the forearm to follow" warm $((x - 52)) $((y - 198))
await "the automatic archive" compgen -G "$MAVU_DATA_DIR/modelresource/archive/temp_*.jpg" >/dev/null

close_window
! grep '^error' "$scratch/log" || fail "it logged an error"
