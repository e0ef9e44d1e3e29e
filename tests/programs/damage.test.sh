# Every kind of file the program keeps, cut, emptied, zeroed and garbled, costs only itself: every document and archive
# is still listed, and the document that the file belongs to still opens with all its frames.
# Usage: damage.test.sh BUILD [all]   The suite damages one file of each kind, in one way each; by hand, "all" damages
# every file in every way.
source "$(dirname "$0")/support.sh"

every=${2:-}
clean=$scratch/clean
run=$scratch/run

# A document of that kind with a stroke on each of its first two frames, closed again.
two_frames() {
    cat <<END
click top/_createOldPainter
settle
click _$1
click _1280x720
until expect-active content/$2
settle
stroke 300,200 340,200 380,200 420,200
click _new
settle
stroke 300,240 340,240 380,240 420,240
wait 1
click backs/_back[1]
until expect-active _closePaint
settle
click _closePaint
settle
click buttons/_yes
settle
END
}

# A posed scene saved twice, and a document of each kind with two frames, or one panel.
{
    cat <<'END'
open
wait 3
click ch_001_rig/selector
wait 0.5
drag "IK RightHand/posHelper" -60,-260
until expect-files data/modelresource/archive/temp_*.jpg 1
click top/_archive
settle
click buttons/_save
click _ok
until expect-sent archive {"handle":"save"}
settle
click archivePanel2_1/view/header/_close
settle
END
    two_frames createMultiFramePaint f0
    two_frames createAnimation2dPaint f0f1
    cat <<'END'
click top/_createOldPainter
settle
click _createAnimation3dPaint
click _1280x720
until expect-active content/f0
settle
wait 1
click _new
wait 1
settle
click top/_createOldPainter
settle
click _closePaint
settle
click buttons/_yes
settle
click top/_createOldPainter
settle
click _createStripComics
click _1280x720x0.1
until expect-active _insert3DRef
settle
click _insert3DRef
wait 1
settle
click view_top/_back[1]
settle
wait 1
END
} >"$scratch/make.drive"
"$bin/mavu-drive" --data "$clean" "$scratch/make.drive" >"$scratch/log" 2>&1 || fail "the files could not be made"

# Lists what the Saves sheet and the gallery show, and opens the document of a damaged file, if it is one.
check() {
    local document=${1:-}
    local script="open
click top/_archive
settle
echo == archives
tree archivePanel2_1/view/scroll/content
click archivePanel2_1/view/header/_close
settle
click top/_createOldPainter
settle
wait 1
settle
echo == documents
tree createFilePanel_0/view/scroll/content"
    if [[ -n $document ]]; then
        local strip
        case $document in
            *multiframepaint*) strip=multiFramePaintPanel_1/view/frames/scroll/content ;;
            *animation2dpaint*) strip=animation2dPaintPanel_1/view/frames/scroll/content ;;
            *animation3dpaint*) strip=animation3dPaintPanel_2/view/frames/scroll/content ;;
            *) strip=StripComics/page/scroll/content/frames ;;
        esac
        script+="
click $document
click _load
until expect-active $strip
settle
echo == frames
tree $strip"
    fi
    "$bin/mavu-drive" --data "$run" <<<"$script" >"$scratch/log" 2>&1 || true
    # Damage is logged, but no command may fail.
    ! grep -q '^-, line \|line [0-9]*: ' "$scratch/log" || return 1
}
# Usage: rows SECTION PATTERN   How many lines of the tree under that heading end in the pattern.
rows() { awk -v section="== $1" '/^== /{on = $0 == section} on' "$scratch/log" | grep -cE -- "$2" || true; }
listed() { echo "$(rows archives ' MultipleSelect OpenHandle$') $(rows documents ' MultipleSelect OpenHandle$')"; }
# The frames of the document, as its strip shows them.
frames() { rows frames '/(f[0-9]+)+ |/frames/[0-9]+ '; }

rm -rf "$run" && cp -a "$clean" "$run"
check || fail "the clean files do not open"
whole=$(listed)
[[ $whole == "4 4" ]] || fail "the clean files list $whole archives and documents"
declare -A clean_frames=()
for document in "$clean"/data/modelresource/paint/*/; do
    name=$(basename "$document")
    rm -rf "$run" && cp -a "$clean" "$run"
    check "$name" || fail "$name does not open"
    clean_frames[$name]=$(frames)
done

# Usage: damage FILE WAY
damage() {
    local size
    size=$(stat -c %s "$1")
    case $2 in
        cut) truncate -s $((size / 2)) "$1" ;;
        emptied) truncate -s 0 "$1" ;;
        zeroed) head -c "$size" /dev/zero >"$1.new" && mv "$1.new" "$1" ;;
        # The middle third with every bit turned over.
        garbled)
            {
                head -c $((size / 3)) "$1"
                tail -c +$((size / 3 + 1)) "$1" | head -c $((size / 3)) | tr '\000-\177\200-\377' '\200-\377\000-\177'
                tail -c +$((2 * (size / 3) + 1)) "$1"
            } >"$1.new" && mv "$1.new" "$1"
            ;;
    esac
}

ways=(cut emptied zeroed garbled)
# Its folder and its name, without the numbers, times and ids that tell files of one kind apart.
kind_of() {
    sed -E 's/[0-9a-f]{8}-[0-9a-f-]{27}/ID/; s/(paint\/mavu_[a-z0-9]+)_[^/]*/\1/; s/brushArchive\/.*/brushArchive/
        s/[0-9]+(\.[a-z]+)$/N\1/' <<<"${1#"$clean"/}"
}
declare -A seen=()
kinds=0 runs=0 failures=()
while IFS= read -r file; do
    kind=$(kind_of "$file")
    if [[ -z $every ]]; then
        [[ -z ${seen[$kind]:-} ]] || continue
        chosen=("${ways[$((kinds % 4))]}")
    else
        chosen=("${ways[@]}")
    fi
    seen[$kind]=1
    ((++kinds))
    relative=${file#"$clean"/}
    document=''
    [[ $relative != data/modelresource/paint/* ]] || document=$(cut -d/ -f4 <<<"$relative")
    for way in "${chosen[@]}"; do
        rm -rf "$run" && cp -a "$clean" "$run"
        damage "$run/$relative" "$way"
        touch -r "$file" "$run/$relative"
        ((++runs))
        what="$relative $way"
        if ! check "$document"; then
            failures+=("$what: a command failed: $(grep -m1 'line [0-9]*: ' -A1 "$scratch/log" | tr '\n' ' ')")
        elif [[ $(listed) != "$whole" ]]; then
            failures+=("$what: $(listed) archives and documents are listed, not $whole")
        elif [[ -n $document && $(frames) != "${clean_frames[$document]}" ]]; then
            failures+=("$what: the document opens with $(frames) frames, not ${clean_frames[$document]}")
        fi
        echo "$what: done"
    done
done < <(find "$clean" -type f ! -name '*.drive' | sort)

echo "$runs damaged files, ${#failures[@]} failed"
for failure in "${failures[@]}"; do echo "FAILED: $failure" >&2; done
((${#failures[@]} == 0))
