# Every program that the build links can be started: the part that the loader makes read-only after relocation lies
# wholly on pages that the program's segments map. The kernel maps a program's segments and leaves the gaps between
# them unmapped, so a read-only part that begins on such a gap stops the program before it runs ("cannot apply
# additional memory protection after relocation"). Where the gaps fall depends on the sizes of the sections, so a
# build in another folder may have one where this build has none; the test looks at the layout itself.
set -euo pipefail
build=$(realpath "$1")
readelf=$(command -v llvm-readelf-16 || command -v readelf)
page=4096

# Usage: check_layout FILE   Prints the first page of the read-only part that no segment maps, if there is one.
check_layout() {
    local type offset address physical size memory starts=() ends=() from=0 to=0
    while read -r type offset address physical size memory _; do
        case $type in
        LOAD) starts+=($((address - address % page))) ends+=($((address + memory))) ;;
        GNU_RELRO) from=$((address)) to=$((address + memory)) ;;
        esac
    done < <("$readelf" -lW "$1")
    local at covered i
    for ((at = from - from % page; at < to; at += page)); do
        covered=0
        for i in "${!starts[@]}"; do
            ((at >= starts[i] && at < ends[i])) && covered=1
        done
        ((covered)) || { printf 'the read-only part 0x%x to 0x%x takes the page 0x%x, which no segment maps\n' $from $to $at; return 1; }
    done
}

checked=0 faults=0
for file in "$build"/bin/*; do
    [[ -f $file && $(head -c 4 "$file" | od -An -c | tr -d ' ') == 177ELF ]] || continue
    checked=$((checked + 1))
    report=$(check_layout "$file") || { echo "FAILED: ${file##*/}: $report" >&2; faults=$((faults + 1)); }
done
((checked > 10)) || { echo "FAILED: only $checked programs were found in $build/bin" >&2; exit 1; }
((faults == 0)) || exit 1
echo "All $checked programs can be loaded"
