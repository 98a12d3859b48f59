#!/usr/bin/env bash
# Resident memory of the game in a windowed battle (the floor-ratio battle: stage 1, a weak gun and a
# strong hull) beside the floor program's, one after the other, each in its own Xvfb and pinned to a core.
# Prints per renderer: VmRSS after SECONDS and VmHWM (peak) of each, in MB, and their ratio.
#   tools/perf/resident.sh [SECONDS]     env: BINARY, FLOOR, CORES="GAME_CORE FLOOR_CORE",
#                                        RENDERERS="opengl software"
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../../build/release
binary=${BINARY:-$build/turret-arena}
floor=${FLOOR:-$build/perf-floor}
seconds=${1:-15}
read -r game_core floor_core <<<"${CORES:-2 3}"
renderers=${RENDERERS:-opengl software}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# measure NAME CORE RENDERER -> writes "rss_kb hwm_kb" to $work/NAME.mem
measure() {
    local name=$1 core=$2 driver=$3 cmd
    if [[ $name == floor* ]]; then
        cmd=("$floor" "$((seconds + 3))")
    else
        mkdir -p "$work/data-$name"
        cmd=("$binary" --scene Game --stage 1 --autoplay --seed 5 --loadout "0,-1,-1,-1,-1,-1,-1,-1@1,hp=100"
             --data-dir "$work/data-$name" --frames $(((seconds + 3) * 60)))
    fi
    xvfb-run -a -s "-screen 0 1080x1920x24" bash -c '
        SDL_RENDER_DRIVER='"$driver"' taskset -c '"$core"' "$@" >/dev/null 2>&1 &
        pid=$!
        sleep '"$seconds"'
        (awk "/VmRSS|VmHWM/ {print \$2}" /proc/$pid/status | tr "\n" " "; echo) >"'"$work/$name.mem"'"
        kill -INT $pid 2>/dev/null || true
        wait $pid 2>/dev/null || true
    ' _ "${cmd[@]}"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-9s %10s %10s %10s %10s %7s\n' renderer game_rss game_hwm floor_rss floor_hwm ratio
for r in $renderers; do
    measure "game-$r" "$game_core" "$r"
    measure "floor-$r" "$floor_core" "$r"
    read -r ghwm grss <"$work/game-$r.mem"
    read -r fhwm frss <"$work/floor-$r.mem"
    awk -v r="$r" -v g="$grss" -v gh="$ghwm" -v f="$frss" -v fh="$fhwm" 'BEGIN {
        printf "%-9s %9.1fM %9.1fM %9.1fM %9.1fM %6.2fx\n", r, g/1024, gh/1024, f/1024, fh/1024, g/f }'
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
