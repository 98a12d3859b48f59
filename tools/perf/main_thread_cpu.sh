#!/usr/bin/env bash
# Main-thread CPU share of the game in a real (virtual) window at its 60 fps target: in a battle flown
# by the autopilot that lasts over a minute (stage 1, a weak gun, a strong hull), and with that battle
# paused by Escape (the pause menu open over it). Runs under Xvfb; prints one line per case.
#   tools/perf/main_thread_cpu.sh [BINARY] [SECONDS] [RENDERER]
# RENDERER is an SDL render driver ("opengl", "software"); default: whatever SDL picks.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=${1:-$here/../../build/release/turret-arena}
seconds=${2:-10}
driver=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/press_key" "$here/press_key.c" -lX11

measure() {  # $1: case name, $2: "pause" to press Escape after the warm-up
    local data="$work/data-$1"
    mkdir -p "$data"
    SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER="$driver" "$binary" --scene Game --stage 1 --autoplay \
        --seed 5 --loadout "0,-1,-1,-1,-1,-1,-1,-1@1,hp=100" --data-dir "$data" --log-console >"$work/$1.log" 2>&1 &
    local pid=$!
    sleep 8  # start-up, loading cover and countdown: the battle is under way after this
    if [[ $2 == pause ]]; then
        "$work/press_key" Escape 0 >/dev/null
        sleep 2
    fi
    local tck; tck=$(getconf CLK_TCK)
    # Fields 14 and 15 of a thread's stat: user and system time in clock ticks.
    local before after t0 t1
    before=$(awk '{print $14 + $15}' "/proc/$pid/task/$pid/stat")
    t0=$(date +%s.%N)
    sleep "$seconds"
    after=$(awk '{print $14 + $15}' "/proc/$pid/task/$pid/stat")
    t1=$(date +%s.%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v name="$1" -v b="$before" -v a="$after" -v t0="$t0" -v t1="$t1" -v tck="$tck" \
        'BEGIN { printf "%-7s main thread %5.1f %% of a core over %.1f s\n", name, 100 * (a - b) / tck / (t1 - t0), t1 - t0 }'
    grep -m1 -E "renderer|Renderer" "$work/$1.log" || true
}

export -f measure
xvfb-run -a -s "-screen 0 1080x1920x24" bash -c "
    work='$work' binary='$binary' seconds='$seconds' driver='$driver' here='$here'
    $(declare -f measure)
    measure battle run
    measure paused pause
"
