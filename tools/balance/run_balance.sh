#!/usr/bin/env bash
# Plays seeded autopilot battles and prints, per stage and loadout, the finishing rank of every seed,
# the median rank and the wins, and from each battle's --stats file the damage dealt per weapon kind,
# the enemy shots that reached the player and those that burst on their own shooter.
#
# usage: tools/balance/run_balance.sh [BINARY] [SEEDS] [JOBS]
#   BINARY  release build of the game (default build/release/turret-arena)
#   SEEDS   number of seeds, 1..SEEDS (default 20)
#   JOBS    parallel runs (default: number of CPUs)
# ROWS overrides the table's rows: space-separated STAGE:LOADOUT pairs, a loadout in --loadout form.
# The default rows are the balance targets (see tools/balance/README.md).
set -euo pipefail

bin=${1:-build/release/turret-arena}
seeds=${2:-20}
jobs=${3:-$(nproc)}
starter="0,-1,-1,-1,-1,-1,-1,-1@1,hp=1,assist=1"
midgame="6,6,1,1,5,3,0,0@5,hp=10,assist=5"
top="9,9,9,9,8,8,6,6@10,hp=60,assist=30"
rows=${ROWS:-"1:$starter 1:$midgame 5:$top 5:$starter"}
frames=${FRAMES:-43200}

[[ -x $bin ]] || { echo "no game binary at $bin (build the release first)" >&2; exit 1; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line per run: row stage loadout seed
row=0
for r in $rows; do
  row=$((row + 1))
  for s in $(seq 1 "$seeds"); do
    echo "$row ${r%%:*} ${r#*:} $s"
  done
done > "$work/grid"

export bin frames work
run_one() {
  local row=$1 st=$2 lo=$3 s=$4
  local dir
  dir=$(mktemp -d "$work/run.XXXXXX")
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --headless --autoplay \
      --seed "$s" --scene Game --stage "$st" --loadout "$lo" --exit-on-results \
      --frames "$frames" --data-dir "$dir/data" --stats "$dir/stats.json" >/dev/null 2>&1 || true
  echo "$row $st $lo $s" > "$dir/run"
  rm -rf "$dir/data"
}
export -f run_one

xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ < "$work/grid"

python3 - "$work" "$seeds" <<'PY'
import json, os, statistics, sys

work, seeds = sys.argv[1], int(sys.argv[2])
rows = {}
for name in os.listdir(work):
    run = os.path.join(work, name)
    if not name.startswith("run."):
        continue
    row, stage, loadout, seed = open(os.path.join(run, "run")).read().split()
    stats_file = os.path.join(run, "stats.json")
    stats = json.load(open(stats_file)) if os.path.exists(stats_file) else None
    rows.setdefault((int(row), int(stage), loadout), {})[int(seed)] = stats

kinds = [str(k) for k in range(10)] + ["assist"]
print("rank per seed (1 = won, - = no result within the frame limit)")
for (row, stage, loadout), runs in sorted(rows.items()):
    ranks = [runs[s]["rank"] if runs.get(s) and runs[s]["rank"] > 0 else None for s in range(1, seeds + 1)]
    done = [r for r in ranks if r is not None]
    wins = sum(1 for r in done if r == 1)
    median = statistics.median(done) if done else float("nan")
    cells = " ".join("%2s" % (r if r is not None else "-") for r in ranks)
    print("stage %d  %-40s %s   median %4.1f  wins %2d/%d  unfinished %d"
          % (stage, loadout, cells, median, wins, seeds, len(ranks) - len(done)))

print()
print("per battle, averaged over the seeds: damage by weapon kind (turret type 0..9, assist)")
header = " ".join("%6s" % k for k in kinds)
for (row, stage, loadout), runs in sorted(rows.items()):
    got = [s for s in runs.values() if s]
    if not got:
        continue
    n = len(got)
    def mean(table, kind):
        return sum(s[table].get(kind, 0) for s in got) / n
    fired = sum(s["enemyShots"]["fired"] for s in got)
    own = sum(s["enemyShots"]["hitOwnShooter"] for s in got)
    hit = sum(s["enemyShots"]["hitPlayer"] for s in got)
    stuns = sum(s["stunsOnPlayer"] for s in got) / n
    between = sum(s["damageBetweenEnemies"] for s in got) / n
    secs = sum(s["frames"] for s in got) / n / 60
    print("stage %d  %s  (%d battles, %.0f s each on average)" % (stage, loadout, n, secs))
    shots = {k: sum(s["enemyShotsByKind"].get(k, 0) for s in got) for k in kinds}
    print("  kind           " + header)
    print("  enemy shots    " + " ".join("%6d" % shots[k] for k in kinds) + "   (all battles)")
    print("  to player      " + " ".join("%6.0f" % mean("damageToPlayer", k) for k in kinds))
    print("  to enemies     " + " ".join("%6.0f" % mean("damageToEnemies", k) for k in kinds))
    print("  enemy shots: %d fired, %.1f %% hit the player, %.2f %% hit their own shooter; %.1f stuns on the"
          " player; %.0f damage between enemies" % (fired, 100.0 * hit / max(fired, 1), 100.0 * own / max(fired, 1),
                                                    stuns, between))
PY
