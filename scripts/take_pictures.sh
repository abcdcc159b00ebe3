#!/usr/bin/env bash
# Pictures of the table with its HUD, the settings, the result window, the lucky wheel and the
# skin shop at the window sizes the game is checked at, taken by the game itself (headless).
#   scripts/take_pictures.sh [build dir] [out dir]
set -euo pipefail
build=${1:-build}
out=${2:-docs/sizes}
game="$build/solitaire"
mkdir -p "$out"
sizes=(540x960 1024x768 1280x720 1920x1080 2560x1440)

shot() {  # name size frames args...
    local name=$1 size=$2 frames=$3
    shift 3
    local data
    data=$(mktemp -d)
    "$game" --headless --width "${size%x*}" --height "${size#*x}" --frames "$frames" --data-dir "$data" \
        --screenshot "$out/${name}_${size}.png" "$@" >/dev/null 2>&1
    rm -rf "$data"
}

# The first frame (to 10 frames) by which a run has logged `line`: runs are repeatable, so a
# binary search over the frame count finds it.
first_frame() {  # size line args...
    local size=$1 line=$2
    shift 2
    local lo=500 hi=8000 mid data log
    while ((hi - lo > 10)); do
        mid=$(((lo + hi) / 2))
        data=$(mktemp -d)
        # The whole log first: grep -q would end the run early, and pipefail would call that a miss.
        log=$("$game" --headless --width "${size%x*}" --height "${size#*x}" --frames "$mid" --data-dir "$data" "$@" 2>&1)
        if grep -q "$line" <<<"$log"; then
            hi=$mid
        else
            lo=$mid
        fi
        rm -rf "$data"
    done
    echo "$hi"
}

for size in "${sizes[@]}"; do
    shot table "$size" 700 --seed 3 --autoplay solution:30
    shot settings "$size" 500 --seed 3 --autoplay keys:o
    shot skin_shop "$size" 600 --seed 3 --autoplay skins
    result=$(first_frame "$size" "LoadUI ResultWindowScreen" --seed 3 --autoplay solution)
    shot result_window "$size" $((result + 45)) --seed 3 --autoplay solution
    wheel=$(first_frame "$size" "LoadUI LuckTrunPanel" --seed 3 --autoplay solution)
    shot lucky_wheel "$size" $((wheel + 60)) --seed 3 --autoplay solution
    echo "$size: result window at frame $result, wheel at frame $wheel"
done
