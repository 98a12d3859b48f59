"""The battle music: an upbeat synth loop in A minor (bass, arpeggio, lead, pad, drums).

The whole piece is rendered into one circular buffer: a note or echo that rings past the
last bar wraps into the first, so the file loops without a seam."""

import math

from synth import SVF, TAU, filt, midi_hz, mix_wrap, noise, osc, polyblep, saturate

BPM = 128
BARS = 16  # 16 bars at 128 BPM: exactly 30 s
BEATS_PER_BAR = 4

# One chord per bar, repeated: Am - F - C - G. (bass root, arpeggio voicing)
CHORDS = [(45, (69, 72, 76)), (41, (65, 69, 72)), (48, (72, 76, 79)), (43, (67, 71, 74))]

# Lead lines, one bar each, as (midi note or None, length in sixteenths).
LEAD_A = [
    [(76, 4), (81, 2), (79, 2), (76, 4), (74, 2), (72, 2)],
    [(72, 4), (74, 2), (76, 2), (77, 4), (76, 2), (72, 2)],
    [(79, 6), (76, 2), (72, 4), (76, 4)],
    [(74, 4), (71, 2), (74, 2), (79, 6), (None, 2)],
]
LEAD_B = [
    [(81, 2), (79, 2), (76, 2), (81, 2), (84, 4), (83, 2), (81, 2)],
    [(81, 4), (77, 2), (81, 2), (84, 4), (81, 4)],
    [(79, 2), (76, 2), (79, 2), (84, 2), (88, 4), (86, 2), (84, 2)],
    [(83, 4), (86, 2), (83, 2), (79, 4), (81, 4)],
]

ARP_STEPS = [0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 4, 3]


class Track:
    def __init__(self, sr):
        self.sr = sr
        self.sixteenth = 60.0 / BPM / 4.0
        self.size = int(round(BARS * BEATS_PER_BAR * 60.0 / BPM * sr))
        self.buf = [0.0] * self.size

    def at(self, bar, step):
        """Sample position of sixteenth `step` of `bar`."""
        return int(round((bar * 16 + step) * self.sixteenth * self.sr))


# ---------------------------------------------------------------- instruments

def pluck_bass(sr, freq, length):
    """Saw bass through a resonant low-pass whose cutoff snaps shut after the attack."""
    n = int((length + 0.05) * sr)
    f = SVF(sr, 1200, q=2.0)
    out, phase, dt = [0.0] * n, 0.0, freq / sr
    for i in range(n):
        t = i / sr
        if i % 16 == 0:
            f.set(250 + 1100 * math.exp(-t / 0.06))
        x = 2.0 * phase - 1.0 - polyblep(phase, dt)
        phase = (phase + dt) % 1.0
        sq = 1.0 if phase < 0.5 else -1.0
        amp = min(1.0, t / 0.003) * (1.0 if t < length else math.exp(-(t - length) / 0.012))
        out[i] = amp * (f.tick(x)[0] + 0.25 * sq * math.exp(-t / 0.02))
    return out


def arp_note(sr, freq, cutoff):
    """Short square pluck for the arpeggio."""
    n = int(0.2 * sr)
    raw = osc(n, sr, freq, "square")
    out = filt(raw, sr, "low", cutoff, q=0.9)
    for i in range(n):
        t = i / sr
        out[i] *= min(1.0, t / 0.002) * math.exp(-t / 0.06)
    return out


def lead_note(sr, freq, length):
    """Two slightly detuned saws with delayed vibrato, softened by a low-pass."""
    n = int((length + 0.12) * sr)
    out = [0.0] * n
    f = SVF(sr, 2800, q=0.8)
    p1 = p2 = 0.0
    for i in range(n):
        t = i / sr
        vib = 1.0 + 0.006 * math.sin(TAU * 5.5 * t) * min(1.0, max(0.0, (t - 0.12) / 0.1))
        d1 = freq * vib / sr
        d2 = freq * 1.004 * vib / sr
        x = (2.0 * p1 - 1.0 - polyblep(p1, d1)) + (2.0 * p2 - 1.0 - polyblep(p2, d2))
        p1 = (p1 + d1) % 1.0
        p2 = (p2 + d2) % 1.0
        amp = min(1.0, t / 0.01) * (0.75 + 0.25 * math.exp(-t / 0.1))
        if t > length:
            amp *= math.exp(-(t - length) / 0.04)
        out[i] = 0.5 * amp * f.tick(x)[0]
    return out


def pad_chord(sr, notes, length):
    """Soft chord: detuned saw pairs, slow swell, dark low-pass."""
    n = int((length + 0.4) * sr)
    raw = [0.0] * n
    for note in notes:
        for detune in (0.997, 1.003):
            for i, x in enumerate(osc(n, sr, midi_hz(note) * detune, "saw")):
                raw[i] += x
    out = filt(raw, sr, "low", 1100, q=0.7)
    for i in range(n):
        t = i / sr
        amp = min(1.0, t / 0.25)
        if t > length:
            amp *= math.exp(-(t - length) / 0.12)
        out[i] *= amp / (2 * len(notes))
    return out


def kick(sr, rng):
    n = int(0.35 * sr)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        t = i / sr
        phase += (45 + 110 * math.exp(-t / 0.03)) / sr
        click = rng.uniform(-1, 1) * math.exp(-t / 0.002) * 0.3
        out[i] = math.sin(TAU * phase) * min(1.0, t / 0.001) * math.exp(-t / 0.22) + click
    return out


def snare(sr, rng):
    n = int(0.25 * sr)
    body = osc(n, sr, lambda t: 185 + 40 * math.exp(-t / 0.01))
    rattle = filt(noise(n, rng), sr, "high", 1200)
    return [min(1.0, (i / sr) / 0.001) * (0.5 * body[i] * math.exp(-(i / sr) / 0.05)
            + 0.8 * rattle[i] * math.exp(-(i / sr) / 0.09)) for i in range(n)]


def hat(sr, rng, tau):
    n = int(tau * 6 * sr)
    hiss = filt(noise(n, rng), sr, "high", 7000)
    return [hiss[i] * min(1.0, (i / sr) / 0.0005) * math.exp(-(i / sr) / tau) for i in range(n)]


def crash(sr, rng):
    n = int(2.0 * sr)
    hiss = filt(noise(n, rng), sr, "high", 4500, q=0.6)
    return [hiss[i] * min(1.0, (i / sr) / 0.001) * math.exp(-(i / sr) / 0.7) for i in range(n)]


# ---------------------------------------------------------------- arrangement

def bgm1(rng, sr, stems=None):
    """Four sections of four bars: drums and bass with a muted arpeggio, then snare and open
    hats, then lead and pad, then the second lead line with a fill into the top."""
    drums, bass, arp, lead, pad = (Track(sr) for _ in range(5))
    size = drums.size
    k, s, ch, oh, cr = kick(sr, rng), snare(sr, rng), hat(sr, rng, 0.02), hat(sr, rng, 0.1), crash(sr, rng)

    for bar in range(BARS):
        section = bar // 4
        root, voicing = CHORDS[bar % 4]

        # drums
        for beat in range(4):
            mix_wrap(drums.buf, k, drums.at(bar, beat * 4), 1.0)
        if section >= 1:
            for beat in (1, 3):
                mix_wrap(drums.buf, s, drums.at(bar, beat * 4), 0.7)
            for beat in range(4):
                mix_wrap(drums.buf, oh, drums.at(bar, beat * 4 + 2), 0.22)
        hat_steps = range(0, 16, 1 if section == 3 else 2)
        for step in hat_steps:
            accent = 0.3 if step % 4 == 2 else 0.18
            mix_wrap(drums.buf, ch, drums.at(bar, step), accent)
        if bar in (0, 8):
            mix_wrap(drums.buf, cr, drums.at(bar, 0), 0.35)
        if bar == BARS - 1:  # fill back into the top
            for step in range(8, 16):
                mix_wrap(drums.buf, s, drums.at(bar, step), 0.25 + 0.05 * (step - 8))

        # bass: driving eighths, octave jumps on the offbeats of beats 2 and 4
        for eighth in range(8):
            note = root + (12 if eighth in (3, 7) else 0)
            length = bass.sixteenth * 1.6
            mix_wrap(bass.buf, pluck_bass(sr, midi_hz(note), length), bass.at(bar, eighth * 2), 0.5)

        # arpeggio, opening up section by section
        cutoff = (1100, 1900, 2800, 3400)[section]
        tones = list(voicing) + [v + 12 for v in voicing]
        for step, idx in enumerate(ARP_STEPS):
            mix_wrap(arp.buf, arp_note(sr, midi_hz(tones[idx]), cutoff), arp.at(bar, step), 0.22)

        # lead and pad in the second half
        if section >= 2:
            line = (LEAD_A if section == 2 else LEAD_B)[bar % 4]
            step = 0
            for note, length in line:
                if note is not None:
                    sec = length * lead.sixteenth * 0.92
                    mix_wrap(lead.buf, lead_note(sr, midi_hz(note), sec), lead.at(bar, step), 0.3)
                step += length
            chord = [v - 12 for v in voicing]
            mix_wrap(pad.buf, pad_chord(sr, chord, 16 * pad.sixteenth), pad.at(bar, 0), 0.5)

    # dotted-eighth echo on the arpeggio, computed circularly
    delay = int(round(3 * arp.sixteenth * sr))
    echoed = list(arp.buf)
    for tap in range(1, 5):
        g = 0.35 ** tap
        off = tap * delay
        src = arp.buf
        for i in range(size):
            echoed[i] += g * src[(i - off) % size]

    # pump the bass and pad against the kick
    if stems is not None:  # for balancing the mix by ear or by meter
        stems.update(drums=drums.buf, bass=bass.buf, pad=pad.buf, arp=echoed, lead=lead.buf)
    beat_len = 4 * drums.sixteenth
    out = [0.0] * size
    for i in range(size):
        t = (i / sr) % beat_len
        duck = 1.0 - 0.5 * min(1.0, t / 0.005) * math.exp(-t / 0.08)
        out[i] = (0.7 * drums.buf[i] + duck * (0.75 * bass.buf[i] + pad.buf[i])
                  + echoed[i] + 1.8 * lead.buf[i])
    # a touch of soft clipping on the sum rounds off the drum peaks
    peak = max(abs(x) for x in out)
    return saturate([x / peak for x in out], 1.5)
