#!/usr/bin/env python3
"""Writes every sound of the game as a 16-bit mono PCM WAV file:
effects to assets/Sounds/SFX/<name>.wav, music to assets/Sounds/BGM/<name>.wav,
and the clip list to tools/sfx/CLIPS.txt.

    python3 tools/sfx/generate.py           # write everything
    python3 tools/sfx/generate.py --check   # read the files back and print their levels
    python3 tools/sfx/generate.py beep hit  # write only the named clips

Each clip has its own fixed random seed, so the output does not depend on which clips
are written or in what order."""

import argparse
import math
import os
import sys
import zlib
import random

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, HERE)

import effects  # noqa: E402
import music  # noqa: E402
from synth import fade, loudness, normalise, read_wav, write_wav  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
SOUNDS = os.path.join(ROOT, "assets", "Sounds")
CLIPS_FILE = os.path.join(HERE, "CLIPS.txt")

SFX_RATE = 44100
BGM_RATE = 22050


class Clip:
    def __init__(self, name, folder, source, make, level, rate, loop=False):
        self.name = name          # file name without .wav: the key the game plays it by
        self.folder = folder      # "SFX" or "BGM"
        self.source = source      # how the game plays it: PlayEffect, a dedicated source, music
        self.make = make
        self.level = level        # loudest 50 ms RMS, dBFS
        self.rate = rate
        self.loop = loop

    @property
    def path(self):
        return os.path.join(SOUNDS, self.folder, self.name + ".wav")

    @property
    def description(self):
        return (self.make.__doc__ or "").strip().splitlines()[0]


def sfx(name, source, make, level, loop=False):
    return Clip(name, "SFX", source, make, level, SFX_RATE, loop)


CLIPS = [
    # named effects
    sfx("beep", "PlayEffect", effects.beep, -14),
    sfx("beeps", "PlayEffect", effects.beeps, -13),
    sfx("btn", "PlayEffect", effects.btn, -20),
    sfx("normal_button", "PlayEffect", effects.normal_button, -20),
    sfx("popupopen", "PlayEffect", effects.popupopen, -16),
    sfx("coincollect", "PlayEffect", effects.coincollect, -14),
    sfx("edrulletget", "PlayEffect", effects.edrulletget, -14),
    sfx("rullet", "PlayEffect", effects.rullet, -19),
    sfx("explosion", "PlayEffect", effects.explosion, -11),
    sfx("hit", "PlayEffect", effects.hit, -13),
    sfx("hitemp", "PlayEffect", effects.hitemp, -16),
    sfx("staylazorhit", "PlayEffect", effects.staylazorhit, -16),
    # clips of the dedicated sources
    sfx("firenormal", "as_fireNormal", effects.firenormal, -15),
    sfx("firelazor", "as_fireLazor", effects.firelazor, -15),
    sfx("demohit", "as_hit", effects.demohit, -15),
    sfx("empshot", "emp", effects.empshot, -14),
    sfx("bigshot", "big", effects.bigshot, -12),
    sfx("looplazor", "loopPlayLazor", effects.looplazor, -19, loop=True),
    sfx("loopsaw", "loopPlaySaw", effects.loopsaw, -19, loop=True),
    # music
    Clip("BGM1", "BGM", "bgmChannel", music.bgm1, -14, BGM_RATE, loop=True),
]


def render(clip):
    rng = random.Random(zlib.crc32(clip.name.encode()))
    samples = clip.make(rng, clip.rate)
    samples = normalise(samples, clip.rate, clip.level)
    if not clip.loop:
        samples = fade(samples, clip.rate, 0.0002, 0.002)  # guarantee silent ends
    return samples


def write_clip_list():
    lines = [
        "# Every sound clip of the game: folder, clip name (file <folder>/<name>.wav under",
        "# assets/Sounds), and how the game plays it: PlayEffect (a named effect), the field",
        "# of a dedicated audio source, or the music channel. Written by tools/sfx/generate.py.",
    ]
    for c in CLIPS:
        lines.append("%s %s %s%s" % (c.folder, c.name, c.source, " loop" if c.loop else ""))
    with open(CLIPS_FILE, "w") as f:
        f.write("\n".join(lines) + "\n")


def remove_strays():
    """Deletes WAV files that no clip of the table writes any more."""
    known = {(c.folder, c.name + ".wav") for c in CLIPS}
    for folder in ("SFX", "BGM"):
        d = os.path.join(SOUNDS, folder)
        for f in sorted(os.listdir(d)):
            if f.endswith(".wav") and (folder, f) not in known:
                os.remove(os.path.join(d, f))
                print("removed stray", os.path.join(folder, f))


def check():
    ok = True
    total = 0
    print("%-14s %-4s %6s %7s %8s %8s  %s" % ("clip", "dir", "rate", "sec", "peak dB", "loud dB",
                                             "edges"))
    for c in CLIPS:
        if not os.path.exists(c.path):
            print("%-14s missing" % c.name)
            ok = False
            continue
        total += os.path.getsize(c.path)
        sr, ch, width, x = read_wav(c.path)
        if ch != 1 or width != 2 or not x:
            print("%-14s not 16-bit mono PCM" % c.name)
            ok = False
            continue
        peak = max(abs(v) for v in x)
        loud = loudness(x, sr)
        if c.loop:
            # the jump from the last sample back to the first, against the clip's own
            # 99th-percentile step between neighbouring samples: at most ~1 means no seam
            steps = sorted(abs(x[i] - x[i - 1]) for i in range(1, len(x)))
            edges = "seam %.2f" % (abs(x[0] - x[-1]) / max(steps[int(0.99 * len(steps))], 1e-9))
        else:
            edges = "ends %.3f" % max(abs(x[0]), abs(x[-1]))
        print("%-14s %-4s %6d %7.3f %8.1f %8.1f  %s" % (
            c.name, c.folder, sr, len(x) / sr, 20 * math.log10(peak), 20 * math.log10(loud), edges))
    print("total %.2f MB" % (total / 1e6))
    return ok


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="read the files back and print levels")
    ap.add_argument("names", nargs="*", help="write only these clips")
    args = ap.parse_args()
    if args.check:
        return 0 if check() else 1

    unknown = set(args.names) - {c.name for c in CLIPS}
    if unknown:
        print("unknown clip(s):", " ".join(sorted(unknown)), file=sys.stderr)
        return 2
    for folder in ("SFX", "BGM"):
        os.makedirs(os.path.join(SOUNDS, folder), exist_ok=True)
    for c in CLIPS:
        if args.names and c.name not in args.names:
            continue
        write_wav(c.path, render(c), c.rate)
        print("wrote", os.path.relpath(c.path, ROOT))
    write_clip_list()
    if not args.names:
        remove_strays()
    return 0


if __name__ == "__main__":
    sys.exit(main())
