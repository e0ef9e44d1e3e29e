# A stroke is on disk without any saving: the process is killed a second after it, and the document opens with it.
source "$(dirname "$0")/support.sh"

mkfifo "$scratch/commands"
"$bin/mavu-drive" --data "$scratch/run" <"$scratch/commands" >"$scratch/log" 2>&1 &
program=$!
exec 4>"$scratch/commands"
cat >&4 <<'END'
open
click top/_createOldPainter
settle
click _createMultiFramePaint
click _1280x720
until expect-active content/f0
settle
click _new
click _brushSizeSlider@0.5,0
stroke 300,200 330,200 360,200 390,200 420,200
wait 1
shot $DIR/painted.png 280,180,160,40
END
await "the stroke" test -s "$scratch/run/painted.png"
kill_program

"$bin/mavu-drive" --data "$scratch/run" >"$scratch/log" 2>&1 <<'END' || fail "the document did not open"
open
click top/_createOldPainter
until expect-active text:Untitled_0
settle
click text:Untitled_0
click _load
until expect-active content/f1
settle
expect content/f1 Toggle.isOn true
shot $DIR/reopened.png 280,180,160,40
click _frameEnable
shot $DIR/hidden.png 280,180,160,40
END
cmp -s "$scratch/run/painted.png" "$scratch/run/reopened.png" || fail "the stroke is not what it was"
! cmp -s "$scratch/run/painted.png" "$scratch/run/hidden.png" || fail "nothing was painted"
