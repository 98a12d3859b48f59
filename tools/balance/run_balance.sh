#!/usr/bin/env bash
# Plays seeded autopilot battles on every stage with a starter and a strong loadout
# and prints the finishing rank of each run (1 = won, "-" = no result within the frame limit).
#
# usage: tools/balance/run_balance.sh [BINARY] [SEEDS] [JOBS]
#   BINARY  release build of the game (default build/rel/turret-arena)
#   SEEDS   number of seeds, 1..SEEDS (default 10)
#   JOBS    parallel runs (default: number of CPUs)
# Extra loadouts can be given in LOADOUTS (space separated), stages in STAGES.
set -euo pipefail

bin=${1:-build/rel/turret-arena}
seeds=${2:-10}
jobs=${3:-$(nproc)}
stages=${STAGES:-"1 2 3 4 5"}
loadouts=${LOADOUTS:-"0,-1,-1,-1,-1,-1,-1,-1@1 9,9,8,8,6,6,3,3@8"}
frames=${FRAMES:-43200}

[[ -x $bin ]] || { echo "no game binary at $bin (build the release first)" >&2; exit 1; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line per run: stage loadout seed
for st in $stages; do
  for lo in $loadouts; do
    for s in $(seq 1 "$seeds"); do
      echo "$st $lo $s"
    done
  done
done > "$work/grid"

export bin frames work
run_one() {
  local st=$1 lo=$2 s=$3
  local dir
  dir=$(mktemp -d "$work/run.XXXXXX")
  local line
  line=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --headless --autoplay \
      --seed "$s" --scene Game --stage "$st" --loadout "$lo" --exit-on-results \
      --frames "$frames" --data-dir "$dir/data" 2>/dev/null | grep '^summary:' | tail -1) || true
  local rank
  rank=$(sed -n 's/.* rank=\([0-9]*\).*/\1/p' <<<"$line")
  echo "$st $lo $s ${rank:--}" > "$dir/result"
}
export -f run_one

xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ < "$work/grid"

cat "$work"/run.*/result | awk -v seeds="$seeds" '
{ key = $1 SUBSEP $2; rank[key, $3] = $4; if (!(key in seen)) { seen[key] = 1 }
  st[$1] = 1; lo[$2] = 1 }
END {
  ns = 0; for (s in st) stl[++ns] = s + 0
  for (i = 1; i <= ns; i++) for (j = i + 1; j <= ns; j++) if (stl[j] < stl[i]) { t = stl[i]; stl[i] = stl[j]; stl[j] = t }
  nl = 0; for (l in lo) lol[++nl] = l
  for (i = 1; i <= nl; i++) for (j = i + 1; j <= nl; j++) if (lol[j] < lol[i]) { t = lol[i]; lol[i] = lol[j]; lol[j] = t }
  printf "%-5s %-26s", "stage", "loadout"
  for (s = 1; s <= seeds; s++) printf " %3s", "s" s
  printf "   wins  unfinished\n"
  for (i = 1; i <= ns; i++) for (j = 1; j <= nl; j++) {
    key = stl[i] SUBSEP lol[j]; wins = 0; unf = 0
    printf "%-5s %-26s", stl[i], lol[j]
    for (s = 1; s <= seeds; s++) {
      r = rank[key, s]; if (r == "") r = "?"
      printf " %3s", r
      if (r == "1") wins++
      if (r == "-") unf++
    }
    printf "   %2d/%-2d %2d\n", wins, seeds, unf
  }
}'
