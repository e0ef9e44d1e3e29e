# What cannot start says why in one line, and a script that goes wrong does not pass.
source "$(dirname "$0")/support.sh"

one_line() { (($(wc -l <"$scratch/log") == 1)) || fail "more than one line"; }
drive() { printf '%s\n' "$@" | "$bin/mavu-drive" --scene shapes; }

expect_exit 0 "Mavu 1." "$bin/mavu" --version
expect_exit 0 "--size" "$bin/mavu" --help
expect_exit 1 "no display" "$bin/mavu"
one_line
expect_exit 1 "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$bin/mavu"
one_line
# It says so before it installs or builds anything.
expect_exit 1 "xvfb-run" "$(dirname "$0")/../../run.sh"
one_line

printf 'name: a\nchildren:\n  - name: b\n    NoSuchClass:\n' >"$scratch/broken.yaml"
expect_exit 1 "broken.yaml:4" drive "scene $scratch/broken.yaml" step

expect_exit 1 "line 2" drive "# a comment" "expect table Turntable.turning false"
expect_exit 1 "line 1" drive "click nothing"
expect_exit 1 "line 1" drive "expect table Transform.localScale [1,1,2]"
expect_exit 1 "line 2" drive "remember-picture still" "expect-other-picture still"
expect_exit 1 "error no object" drive "host hello^{}"
expect_exit 0 "error no object" drive "expect-error no object" "host hello^{}"
