#!/usr/bin/env bash
# Shows that two commits draw the same pictures: builds liuyan (release) at
# commits A and B, runs every fixture script that takes screenshots on a fresh
# data folder with each build and compares every screenshot byte for byte.
#   bash scripts/compare-shots.sh A B [KEEP_DIR]
# Both sides run the same script text, B's (A's where B has no such script).
# A script that fails on one side (say, a command A does not know yet) is
# reported and its pictures are left out. KEEP_DIR, if given, keeps both
# sides' pictures and logs. Exit code: 0 when every picture is identical, 1
# when one differs or is missing, 2 when a build fails.
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: $0 A B [KEEP_DIR]" >&2; exit 2; }
cd "$(git rev-parse --show-toplevel)" || exit 2
a=$(git rev-parse --verify --short "$1^{commit}") || exit 2
b=$(git rev-parse --verify --short "$2^{commit}") || exit 2
keep=${3:+$(mkdir -p "$3" && cd "$3" && pwd)}

# One fixed place: the compiler sees the same paths for every commit, so
# ccache serves whatever did not change between them. The lock keeps two
# runs apart.
base=${TMPDIR:-/tmp}/liuyan-compare-shots
src=$base/src
mkdir -p "$base"
exec 9>"$base/lock"
flock 9
remove_src() {
    git worktree remove --force "$src" 2>/dev/null
    rm -rf "$src"
    git worktree prune
}
cleanup() {
    remove_src
    rm -rf "$base/run" "$base/scripts"
}
trap cleanup EXIT
trap "exit 2" INT TERM
cleanup
mkdir -p "$base/run" "$base/scripts"

# The scripts both sides run: the ones that take a screenshot.
for c in "$a" "$b"; do
    git ls-tree --name-only "$c" tests/fixtures/ | grep '\.txt$' | while read -r path; do
        git show "$c:$path" >"$base/scripts/$(basename "$path")"
    done
done
scripts=$(grep -l '^shot ' "$base/scripts/"*.txt | xargs -n1 basename | sed 's/\.txt$//' | sort)

export CCACHE_BASEDIR=$base
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Builds commit $1 as side $2 (the release preset, in its own worktree) and
# runs every script with it.
build_and_run() {
    local commit=$1 side=$2 build=$src/build/release
    remove_src
    git worktree add --quiet --detach "$src" "$commit" || return 2
    echo "== $side: $commit $(git log -1 --format=%s "$commit")"
    local targets=(liuyan)
    [ -d "$src/tools/campsave" ] && targets+=(campsave)
    if ! (cd "$src" && cmake --preset release "${launcher[@]}" &&
        cmake --build --preset release -j4 --target "${targets[@]}") >"$base/run/build-$side.log" 2>&1; then
        tail -n 30 "$base/run/build-$side.log"
        echo "build of $commit failed"
        return 2
    fi
    local name dir
    for name in $scripts; do
        dir=$base/run/$side/$name
        mkdir -p "$dir"
        grep '^shot ' "$base/scripts/$name.txt" | while read -r _ file; do mkdir -p "$dir/$(dirname "$file")"; done
        if grep -q '^#.*campsave' "$base/scripts/$name.txt" &&
            ! "$build/tools/campsave/campsave" "$dir/data" >"$dir/campsave.log" 2>&1; then
            echo "campsave failed" >>"$dir/campsave.log"
            echo 1 >"$dir/exit"
            continue
        fi
        (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
            timeout 600 "$build/liuyan" --headless --seed 1 --data "$dir/data" \
            --script "$base/scripts/$name.txt" >run.log 2>&1)
        echo $? >"$dir/exit"
    done
}

build_and_run "$a" A || exit 2
build_and_run "$b" B || exit 2

status=0 failures=""
printf '\n%-16s %-34s %s\n' script screenshot result
for name in $scripts; do
    ea=$(cat "$base/run/A/$name/exit") eb=$(cat "$base/run/B/$name/exit")
    if [ "$ea" != 0 ] || [ "$eb" != 0 ]; then
        sides=$([ "$ea" = 0 ] || echo A)$([ "$eb" = 0 ] || echo B)
        [ "$sides" = AB ] && sides=both
        printf '%-16s %-34s %s\n' "$name" - "fails on $sides, not compared"
        for side in A B; do
            log=$base/run/$side/$name/run.log
            [ "$(cat "$base/run/$side/$name/exit")" = 0 ] || failures+="  $name on $side: $(tail -n 1 "$log" 2>/dev/null)"$'\n'
        done
        continue
    fi
    while read -r _ file; do
        fa=$base/run/A/$name/$file fb=$base/run/B/$name/$file
        if [ ! -f "$fa" ] || [ ! -f "$fb" ]; then
            result="missing on $([ -f "$fa" ] || echo A)$([ -f "$fb" ] || echo B)"
            status=1
        elif cmp -s "$fa" "$fb"; then
            result=identical
        else
            result=different
            status=1
        fi
        printf '%-16s %-34s %s\n' "$name" "$(basename "$file")" "$result"
    done < <(grep '^shot ' "$base/scripts/$name.txt")
done
[ -z "$failures" ] || printf '\nfailed scripts (last line of their output):\n%s' "$failures"
if [ -n "$keep" ]; then
    cp -r "$base/run/A" "$keep/A" && cp -r "$base/run/B" "$keep/B"
fi
[ $status = 0 ] && echo "every picture identical ($a, $b)" || echo "pictures differ between $a and $b"
exit $status
