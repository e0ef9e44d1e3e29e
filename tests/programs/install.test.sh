# The installed program finds its assets wherever it was put.
source "$(dirname "$0")/support.sh"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for file in applications/mavu.desktop icons/hicolor/scalable/apps/mavu.svg; do
    [[ -f $scratch/prefix/share/$file ]] || fail "$file is not installed"
done
bin=$scratch/prefix/bin
open_window mavu
close_window
! grep -i error "$scratch/log" || fail "it logged an error"
