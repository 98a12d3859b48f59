#!/usr/bin/env bash
# Plays seeded autopilot battles and prints, per stage and loadout, the finishing rank of every seed,
# the median rank and the wins, and from each battle's --stats file the damage dealt per weapon kind,
# the enemy shots that reached the player and those that burst on their own shooter. Each row is one
# run of the game's fixed-loadout mode (`turret-arena --battle-runs`); this script only lays the rows
# out as one table.
#
# usage: tools/balance/run_balance.sh [BINARY] [SEEDS] [JOBS]
#   BINARY  release build of the game (default build/release/turret-arena)
#   SEEDS   number of seeds, 1..SEEDS (default 20)
#   JOBS    parallel runs (default: number of CPUs)
# ROWS overrides the table's rows: space-separated STAGE:LOADOUT pairs, a loadout in --loadout form.
# FRAMES changes the frame limit of each battle (default 43200).
# The default rows are the balance targets (see tools/balance/README.md).
set -euo pipefail

bin=${1:-build/release/turret-arena}
seeds=${2:-20}
jobs=${3:-$(nproc)}
starter="0,-1,-1,-1,-1,-1,-1,-1@1,hp=1,assist=1"
midgame="6,6,1,1,5,3,0,0@20,hp=10,assist=5"
top="9,9,9,9,8,8,6,6@10,hp=60,assist=30"
rows=${ROWS:-"1:$starter 1:$midgame 5:$top 5:$starter"}
frames=${FRAMES:-43200}

[[ -x $bin ]] || { echo "no game binary at $bin (build the release first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
n=0
for r in $rows; do
  n=$((n + 1))
  # A refused row (exit 2: a bad stage or loadout) stops the table; a battle that did not end cleanly
  # (exit 1) is reported by the game and the table goes on.
  code=0
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --headless --autoplay --battle-runs "$seeds" \
      --stage "${r%%:*}" --loadout "${r#*:}" --jobs "$jobs" --frames "$frames" \
      --data-dir "$work/row$n" > "$work/row$n.txt" || code=$?
  [[ $code -eq 2 ]] && exit 2
  [[ $code -ne 0 ]] && status=1
done

# Each run prints three paragraphs: the rank header and its row, the damage header and its block, and
# where it wrote its files. The table takes the rows under one header each.
echo "rank per seed (1 = won, - = no result within the frame limit)"
for i in $(seq 1 "$n"); do
  awk 'BEGIN { RS = ""; FS = "\n" } NR == 1 { print $2 }' "$work/row$i.txt"
done
echo
echo "per battle, averaged over the seeds: damage by weapon kind (turret type 0..9, assist)"
for i in $(seq 1 "$n"); do
  awk 'BEGIN { RS = ""; FS = "\n" } NR == 2 { for (f = 2; f <= NF; f++) print $f }' "$work/row$i.txt"
done
exit $status
