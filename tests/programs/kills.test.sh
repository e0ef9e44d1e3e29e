# Killed just before or just after any operation on its files while it poses, paints, animates or lays out a comic,
# the program opens everything again, and each document, the archives and the exports are as they were after the last
# step that was done or the one under way: no half archive is listed, no frame is half made, no temporary file is left.
# Usage: kills.test.sh BUILD [RUN...]   RUN is a script of kills/, all by default.
#   KILLS_EVERY=N kills at every Nth operation only, from KILLS_FIRST (1); KILLS_JOBS=N runs that many at once.
#   KILLS_STEPS=RUN:K,... lets the kills of a run go no further than the last operation of its step K.
source "$(dirname "$0")/support.sh"

here=$(realpath "$(dirname "$0")")/kills
every=${KILLS_EVERY:-1} first=${KILLS_FIRST:-1} jobs=${KILLS_JOBS:-1} limits=${KILLS_STEPS:-}
runs=("${@:2}")
((${#runs[@]})) || runs=(posing painting animation-2d animation-3d comic)
export LP_NUM_THREADS=2

# The first line of a log that says why the driver failed: a command, a logged error, or a sanitizer's report.
complaint='line [0-9]+:|^error|Sanitizer|runtime error:'

# Usage: drive FOLDER LOG [ENVIRONMENT...] < SCRIPT
drive() { env "${@:3}" "$bin/mavu-drive" --data "$1" >"$2" 2>&1; }

# The lines of a run up to the end of step K.
steps_to() { sed "/^echo step $2\$/q" "$here/$1.drive"; }
last_step() { grep -c '^echo step' "$here/$1.drive" | xargs -I{} expr {} - 1; }

# Opens the latest automatic archive from the launcher, lists the archives and opens the document, as a user who
# comes back would.
reopen() {
    local run=$1 folder=$2 opened automatic saved
    opened=$(sed -n 's/^# Opened: //p' "$here/$run.drive")
    (cd "$folder/data/modelresource/archive" 2>/dev/null && ls *.json 2>/dev/null) >"$folder.scenes" || true
    automatic=$(grep -c '^temp_' "$folder.scenes" || true)
    saved=$(grep -vc '^temp_' "$folder.scenes" || true)
    {
        # A first start that was cut short is a first start again, and shows no launcher.
        if [[ -e $folder/data/host.json ]] && ((automatic + saved)); then
            printf '%s\n' "click tabs/_saves" "expect-count cards/automatic $((automatic > 0))" \
                "expect-count cards/saved $saved"
        fi
        if [[ -e $folder/data/host.json ]] && ((automatic)); then
            printf '%s\n' "click cards/automatic" 'until expect-sent openCompleted {"error":""}' "wait 3.5"
        else
            echo open
        fi
        printf '%s\n' "click top/_archive" settle "click top/_createOldPainter" "wait 1" settle
        [[ -z $(documents "$folder") ]] ||
            printf '%s\n' "click text:Untitled_0" "click _load" "until expect-active $opened" settle
    } | drive "$folder" "$folder.reopened"
}

# The document folders that hold anything but temporary files.
documents() {
    local document
    for document in "$1"/data/modelresource/paint/*/; do
        [[ -d $document && -n $(ls "$document") ]] && echo "$document"
    done
}

# One line a component: what it holds, whatever the names and times of its files.
contents() { (($# == 0)) || md5sum "$@" | sed 's|  .*/| |' | LC_ALL=C sort; }
digest() {
    local folder=$1 data=$1/data/modelresource document count=0 scenes=()
    for document in $(documents "$folder"); do
        # Its picture in the browser, the frame that is current and how far its strip is scrolled are kept when it
        # is left, and are no work.
        echo "document$((++count)) $(cd "$document" && {
            contents $(ls | grep -v -e '^icon\.jpg$' -e '^config\.json$')
            [[ ! -e config.json ]] || sed -E 's/"(frameIndex|scrollPosition)":[-0-9.e]+,?//g' config.json
        } | md5sum | cut -c1-12)"
    done
    # An archive is listed by its record. Opening a document saves the pose, and those of the opening are left out.
    for record in "$data"/archive/*.ainfo; do
        [[ -e $record ]] && grep -qxF "$(basename "${record%.ainfo}.json")" "$folder.scenes" &&
            scenes+=("${record%.ainfo}.json")
    done
    echo "archives $( (for scene in "${scenes[@]}"; do md5sum <"$scene"; done) | LC_ALL=C sort | md5sum | cut -c1-12)"
    for kind in screenshot export; do
        echo "$kind $( (compgen -G "$data/$kind/*" >/dev/null && md5sum "$data/$kind"/* | cut -d' ' -f1) | LC_ALL=C sort | md5sum | cut -c1-12)"
    done
    echo "album $( (find "$folder/album" -type f -print0 2>/dev/null | xargs -0r md5sum | cut -d' ' -f1) | LC_ALL=C sort | md5sum | cut -c1-12)"
}

# What must hold after any kill, once the program has started again.
sound() {
    local folder=$1 data=$1/data/modelresource record
    local left
    left=$(find "$folder" -name '.writing-*' | head -3)
    [[ -z $left ]] || { echo "temporary files are left: $left"; return; }
    for record in "$data"/archive/*.ainfo; do
        [[ -e $record && ! -e ${record%.ainfo}.json ]] || continue
        grep -q '"upload":true' "$record" || echo "half an archive is listed: $(basename "$record")"
    done
    local document frame
    for document in $(documents "$folder"); do
        for frame in "$document"/f*.bmp; do
            [[ -e $frame ]] || continue
            (($(stat -c %s "$frame") == 1280 * 720 * 4)) || echo "a frame is half made: $(basename "$frame")"
        done
        # A frame of a posed animation has both its pose and the picture of it, which is never blank.
        grep -qs '"type":3' "$document/config.json" || continue
        for frame in "$document"/f*.json "$document"/f*.bmp; do
            [[ -e $frame && -e ${frame%.*}.json && -e ${frame%.*}.bmp ]] || [[ ! -e $frame ]] ||
                echo "a frame is half made: $(basename "$frame") alone"
            [[ $frame != *.bmp ]] || ! cmp -s -n "$(stat -c %s "$frame")" "$frame" /dev/zero ||
                echo "a frame is half made: $(basename "$frame") is blank"
        done
    done
}

# Usage: matches DIGEST REFERENCE...   Each component, or its absence, must be as in one of the references.
matches() {
    local name reference mismatch=''
    for name in $(cat "$@" | cut -d' ' -f1 | sort -u); do
        local line
        line=$(grep "^$name " "$1" || true)
        for reference in "${@:2}"; do
            [[ $line == "$(grep "^$name " "$reference" || true)" ]] && continue 2
        done
        mismatch+="$name "
    done
    [[ -z $mismatch ]] || echo "unlike the steps $(basename "$2" .digest) to $(basename "${@: -1}" .digest): $mismatch"
}

# Usage: kill_at RUN N before|after   Prints a line for the count.
kill_at() {
    local run=$1 n=$2 when=$3 folder=$scratch/$1/kill-$2-$3 done problem=''
    mkdir -p "$folder"
    drive "$folder" "$folder.log" "MAVU_KILL_AT=$n $when" <"$here/$run.drive"
    local status=$?
    if ((status != 137)); then
        echo "none $run $n $when"
        rm -rf "$folder" "$folder".*
        return
    fi
    # Killed while it was opening, it must be as it was at the start.
    done=$(grep -c '^step ' "$folder.log" || true)
    done=$((done > 0 ? done - 1 : 0))
    local reopened=0
    reopen "$run" "$folder" || reopened=$?
    if ((reopened)); then
        problem="it does not open again (status $reopened): $(grep -m1 -E "$complaint" "$folder.reopened")"
    else
        problem=$(sound "$folder")
        if [[ -z $problem ]]; then
            digest "$folder" >"$folder.digest"
            local next=$((done + 1 > $(last_step "$run") || $(grep -c '^step ' "$folder.log") == 0 ? done : done + 1))
            problem=$(matches "$folder.digest" "$scratch/$run/clean-$done.digest" "$scratch/$run/clean-$next.digest")
        fi
    fi
    if [[ -n $problem ]]; then
        echo "failed $run $n $when after step $done: $problem"
        rm -rf "$build/killed/$run-$n-$when"
        mkdir -p "$build/killed"
        cp -r "$folder" "$build/killed/$run-$n-$when"
        cp "$folder.log" "$build/killed/$run-$n-$when.log"
        [[ ! -e $folder.reopened ]] || cp "$folder.reopened" "$build/killed/$run-$n-$when.reopened.log"
        local step
        for step in "$scratch/$run"/clean-{$done,$((done + 1))}; do
            [[ ! -d $step || -d $build/killed/$run-${step##*/} ]] || cp -r "$step" "$build/killed/$run-${step##*/}"
        done
    else
        echo "passed $run $n $when"
    fi
    rm -rf "$folder" "$folder".*
}

# Usage: clean_step RUN K   The run stopped after step K, and how many operations it took. Prints what went wrong.
clean_step() {
    local run=$1 step=$2 folder=$scratch/$1/clean-$2
    mkdir -p "$folder"
    if ! steps_to "$run" "$step" | drive "$folder" "$folder.log" MAVU_KILL_AT=count ||
        ! grep -q "^step $step\$" "$folder.log"; then
        echo "$run does not run to step $step: $(grep -m1 -E "$complaint" "$folder.log")"
    elif ! reopen "$run" "$folder"; then
        echo "$run does not open again after step $step: $(grep -m1 -E "$complaint" "$folder.reopened")"
    else
        grep -c '^file operation' "$folder.log" >"$folder.operations"
        sound "$folder"
        digest "$folder" >"$folder.digest"
    fi
}

functions="$(declare -f drive steps_to last_step reopen documents contents digest sound matches kill_at clean_step)
    scratch='$scratch' bin='$bin' build='$build' here='$here' complaint='$complaint'"
began=$SECONDS
results=$scratch/results
: >"$results"
for run in "${runs[@]}"; do
    mkdir -p "$scratch/$run"
    last=$(last_step "$run")
    seq 0 "$last" | xargs -P "$jobs" -I{} bash -c "$functions; clean_step $run {}" >"$scratch/$run/clean" 2>>"$scratch/shell"
    [[ ! -s $scratch/$run/clean ]] || fail "$(<"$scratch/$run/clean")"
    operations=$(<"$scratch/$run/clean-$last.operations")
    limit=$operations
    # The last operation before the step ended, in the whole run.
    for pair in ${limits//,/ }; do
        [[ ${pair%%:*} != "$run" ]] ||
            limit=$(awk -v end="step ${pair#*:}" '$0 == end { exit } /^file operation/ { n = $3 } END { print n + 0 }' \
                "$scratch/$run/clean-$last.log")
    done
    echo "$run: $((last + 1)) steps, $operations operations, killed at $limit of them every $every"

    for ((n = first; n <= limit; n += every)); do
        printf '%s before\n%s after\n' "$n" "$n"
    done | xargs -P "$jobs" -L 1 bash -c "$functions; kill_at $run \$0 \$1" >>"$results" 2>>"$scratch/shell"
done

kills=$(grep -cE '^(passed|failed) ' "$results" || true)
failures=$(grep -c '^failed' "$results" || true)
grep '^failed' "$results" >&2 || true
echo "$kills kills, $failures failed, in $((SECONDS - began)) s"
((kills > 0)) || fail "nothing was killed"
((failures == 0)) || fail "$failures kills lost or left something; their folders are in $build/killed"
