#!/usr/bin/env bash
# Frame steadiness in a real (virtual) window: a battle flown by the autopilot under Xvfb that lasts
# over a minute (stage 1, a weak gun, a strong hull),
# each frame's wall duration logged by the game (--frame-times). The first WARMUP seconds (start-up,
# loading cover, countdown) are left out; prints the worst frame, the 99th percentile and the count
# over 20 ms for the SECONDS after, with the machine's load average (other work on the machine delays
# frames too, so a figure taken under load is an upper bound).
#   tools/perf/frame_times.sh [BINARY] [SECONDS] [RENDERER] [WARMUP]
# RENDERER is an SDL render driver ("opengl", "software"); default: opengl. FRAME_TIMES_KEEP=FILE keeps
# the per-frame log (duration and work in ms, one frame a line).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=${1:-$here/../../build/release/turret-arena}
seconds=${2:-20}
driver=${3:-opengl}
warmup=${4:-8}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
frames=$(( (seconds + warmup) * 60 ))
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER="$driver" xvfb-run -a -s "-screen 0 1080x1920x24" \
    "$binary" --scene Game --stage 1 --autoplay --seed 5 --loadout "0,-1,-1,-1,-1,-1,-1,-1@1,hp=100" \
    --data-dir "$work/data" --frames "$frames" --frame-times "${FRAME_TIMES_KEEP:-$work/times.txt}" --log-console >"$work/run.log" 2>&1
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
grep -m1 -E "Frame times" "$work/run.log" | sed 's/^/whole run: /' || true
# Skip the warm-up by elapsed time, then summarise what follows.
python3 - "${FRAME_TIMES_KEEP:-$work/times.txt}" "$warmup" "$seconds" <<'PY'
import math, sys
path, warmup, seconds = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
t, ms, work = 0.0, [], []
for line in open(path):
    d, w = map(float, line.split())
    t += d / 1000
    if warmup < t <= warmup + seconds:
        ms.append(d)
        work.append(w)
if not ms:
    sys.exit("no frames after the warm-up")
ordered = sorted(ms)
p99 = ordered[max(math.ceil(0.99 * len(ms)), 1) - 1]
print(f"battle: {len(ms)} frames over {seconds:.0f} s, mean {sum(ms) / len(ms):.2f} ms, "
      f"worst {ordered[-1]:.2f} ms, p99 {p99:.2f} ms, {sum(d > 20 for d in ms)} over 20 ms")
slow = [(d, w) for d, w in zip(ms, work) if d > 20]
late = [d - 1000 / 60 for d, w in slow if w <= 1000 / 60]
print(f"work (running and drawing up to the present): mean {sum(work) / len(work):.2f} ms, "
      f"worst {max(work):.2f} ms; of the {len(slow)} slow frames {len(slow) - len(late)} spent over "
      f"16.7 ms on work alone, {len(late)} fitted their work and overran in the wait or the events"
      + (f" (by at most {max(late):.2f} ms past the 16.7 ms deadline)" if late else ""))
PY
