# Killed at any moment of posing and painting, the program reopens everything, and at most the last step is missing.
# Usage: kills.test.sh BUILD [KILLS] [SEED]   The moments follow from the seed; by hand, try 200 kills.
source "$(dirname "$0")/support.sh"

kills=${2:-5}
RANDOM=${3:-1}
run=$scratch/run

# Each step says so when it is done, and the next one begins.
cat >"$scratch/steps.drive" <<'END'
open
wait 3
click ch_001_rig/selector
wait 0.5
drag "IK RightHand/posHelper" -60,-260
until expect-files data/modelresource/archive/temp_*.jpg 1
echo step 1
drag "IK Body/posHelper" 25,45
until expect-files data/modelresource/archive/temp_*.jpg 2
echo step 2
drag "IK LeftHand/posHelper" -15,15
until expect-files data/modelresource/archive/temp_*.jpg 3
echo step 3
click top/_createOldPainter
settle
click _createMultiFramePaint
click _1280x720
until expect-active content/f0
settle
click _brushSizeSlider@0.5,0
echo step 4
stroke 300,200 340,200 380,200 420,200
wait 1
echo step 5
click _new
settle
stroke 300,240 340,240 380,240 420,240
wait 1
echo step 6
stroke 300,280 340,280 380,280 420,280
wait 1
echo step 7
click _new
settle
stroke 300,320 340,320 380,320 420,320
wait 1
echo step 8
click _copy
wait 1
echo step 9
click _swich_back
wait 1
echo step 10
click _merge
settle
click buttons/_yes
settle
echo step 11
stroke 300,360 340,360 380,360 420,360
wait 1
echo step 12
click backs/_back[1]
until expect-active text:Untitled_0
echo step 13
END
last=13
# How many layers each step leaves, and the row of each stroke.
layers=([4]=1 [5]=1 [6]=2 [7]=2 [8]=3 [9]=4 [10]=4 [11]=3 [12]=3 [13]=3)
rows=([5]=200 [6]=240 [7]=280 [8]=320 [12]=360)

# What went wrong stays in the build folder.
lost() {
    rm -rf "$build/killed-run"
    cp -r "$run" "$build/killed-run"
    fail "$* (its data is in $build/killed-run)"
}
drive() { "$bin/mavu-drive" --data "$run" "$@" >"$scratch/log" 2>&1; }
steps_done() { grep -c '^step ' "$scratch/steps" || true; }
# The archives that have all their files.
whole_archives() {
    local count=0 scene
    for scene in "$run"/data/modelresource/archive/temp_*.json; do
        [[ -e $scene && -e ${scene%.json}.ainfo && -e ${scene%.json}.jpg ]] && ((++count))
    done
    echo "$count"
}

# Once to the end, which also says how long a run lasts.
started=$(date +%s%N)
drive "$scratch/steps.drive" || fail "the steps do not run"
span=$((($(date +%s%N) - started) / 1000000))
((span > 0)) || fail "the run took no time"

began=$SECONDS
for ((kill = 1; kill <= kills; ++kill)); do
    rm -rf "$run"
    moment=$(((RANDOM * 32768 + RANDOM) % span))
    "$bin/mavu-drive" --data "$run" "$scratch/steps.drive" >"$scratch/steps" 2>&1 &
    program=$!
    sleep "$(printf '%d.%03d' $((moment / 1000)) $((moment % 1000)))"
    kill_program
    done=$(steps_done)
    what="kill $kill at ${moment} ms, after step $done"

    # Every automatic archive but the last one is whole, and the launcher opens the newest.
    archives=$(whole_archives)
    ((archives >= (done < 3 ? done : 3) - 1)) || lost "$what: $archives archives are whole"
    if ((archives > 0)); then
        drive <<'END' || lost "$what: the archive does not open"
click tabs/_saves
click cards/automatic
until expect-sent openCompleted {"error":""}
END
    fi

    # The saves are listed, and the document opens with every layer and stroke of the steps before the last one.
    check="open
click top/_archive
settle
click top/_createOldPainter
wait 1
settle"
    if compgen -G "$run/data/modelresource/paint/*/config.json" >/dev/null; then
        check+="
click text:Untitled_0
click _load
until expect-active content/f0
settle"
        # The layers of the step before the last, of the last or of the one under way.
        fewest=9 most=1
        for ((step = done - 1; step <= done + 1; ++step)); do
            count=${layers[step < 4 ? 4 : step > last ? last : step]}
            ((count < fewest)) && fewest=$count
            ((count > most)) && most=$count
        done
        check+="
expect-active content/f$((fewest - 1))
expect-absent content/f$most"
        for ((step = 5; step < done; ++step)); do
            [[ -z ${rows[step]:-} ]] || check+="
pixel 360,${rows[step]}"
        done
    elif ((done > 4)); then
        lost "$what: the document is gone"
    fi
    drive <<<"$check" || lost "$what: the document does not open"
    for shade in $(grep -E '^[0-9A-F]{6}$' "$scratch/log"); do
        ((0x${shade:0:2} < 0x80)) || lost "$what: a stroke is missing"
    done
    echo "$what: reopened"
done
echo "$kills kills in $((SECONDS - began)) s"
