"""Small synthesis toolkit for the sound generator: oscillators, envelopes,
filters, loudness normalisation and WAV output. Standard library only."""

import math
import struct
import wave

TAU = 2.0 * math.pi
PEAK_LIMIT = 10 ** (-1.0 / 20.0)  # -1 dBFS: headroom against clipping and resampling overshoot


def db(value):
    return 10 ** (value / 20.0)


def zeros(seconds, sr):
    return [0.0] * int(round(seconds * sr))


def mix(dst, src, at=0, gain=1.0):
    """Adds src into dst starting at sample `at`; whatever runs past the end is cut."""
    n = min(len(src), len(dst) - at)
    for i in range(max(0, n)):
        dst[at + i] += gain * src[i]


def mix_wrap(dst, src, at, gain=1.0):
    """Adds src into dst starting at sample `at`, wrapping past the end to the start.
    Rendering a loop this way lets every tail ring on into the head."""
    size = len(dst)
    at %= size
    for i, v in enumerate(src):
        dst[(at + i) % size] += gain * v


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def polyblep(t, dt):
    """Band-limited step correction: takes the aliasing edge off saw and square waves."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc(n, sr, freq, shape="sine", phase=0.0):
    """n samples of an oscillator. freq is a number or a function of time in seconds."""
    out = [0.0] * n
    f_of_t = freq if callable(freq) else None
    f = freq
    for i in range(n):
        if f_of_t:
            f = f_of_t(i / sr)
        dt = f / sr
        if shape == "sine":
            out[i] = math.sin(TAU * phase)
        elif shape == "saw":
            out[i] = 2.0 * phase - 1.0 - polyblep(phase, dt)
        elif shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
            out[i] = v + polyblep(phase, dt) - polyblep((phase + 0.5) % 1.0, dt)
        elif shape == "triangle":
            out[i] = 1.0 - 4.0 * abs(phase - 0.5)
        phase += dt
        phase -= math.floor(phase)
    return out


def decaying_sine(sr, freq, tau, amp=1.0, attack=0.0005, length=None):
    """A struck mode: a sine with a short attack and an exponential decay."""
    n = int((length if length else tau * 7.0) * sr)
    out = [0.0] * n
    w = TAU * freq / sr
    for i in range(n):
        t = i / sr
        a = min(1.0, t / attack) if attack > 0 else 1.0
        out[i] = amp * a * math.exp(-t / tau) * math.sin(w * i)
    return out


class SVF:
    """State-variable filter (trapezoidal form): stable under fast cutoff changes."""

    def __init__(self, sr, cutoff=1000.0, q=0.707):
        self.sr = sr
        self.ic1 = 0.0
        self.ic2 = 0.0
        self.set(cutoff, q)

    def set(self, cutoff, q=None):
        if q is not None:
            self.k = 1.0 / q
        cutoff = max(10.0, min(cutoff, 0.45 * self.sr))
        g = math.tan(math.pi * cutoff / self.sr)
        self.a1 = 1.0 / (1.0 + g * (g + self.k))
        self.a2 = g * self.a1
        self.a3 = g * self.a2

    def tick(self, x):
        v3 = x - self.ic2
        v1 = self.a1 * self.ic1 + self.a2 * v3
        v2 = self.ic2 + self.a2 * self.ic1 + self.a3 * v3
        self.ic1 = 2.0 * v1 - self.ic1
        self.ic2 = 2.0 * v2 - self.ic2
        return v2, v1, x - self.k * v1 - v2  # low, band, high


_MODES = {"low": 0, "band": 1, "high": 2}


def filt(buf, sr, mode, cutoff, q=0.707, circular=False):
    """Filters buf. cutoff is a number or a function of time (updated every 16 samples).
    circular=True runs the filter over the buffer twice and keeps the second pass, so the
    state at the start equals the state at the end: the result still loops seamlessly."""
    f = SVF(sr, cutoff(0.0) if callable(cutoff) else cutoff, q)
    pick = _MODES[mode]
    out = [0.0] * len(buf)
    for _ in range(2 if circular else 1):
        for i, x in enumerate(buf):
            if callable(cutoff) and i % 16 == 0:
                f.set(cutoff(i / sr))
            out[i] = f.tick(x)[pick]
    return out


def one_pole_lp(buf, sr, cutoff):
    a = 1.0 - math.exp(-TAU * cutoff / sr)
    y = 0.0
    out = [0.0] * len(buf)
    for i, x in enumerate(buf):
        y += a * (x - y)
        out[i] = y
    return out


def saturate(buf, drive):
    """Soft clipping that keeps unit peaks at unit level."""
    norm = math.tanh(drive)
    return [math.tanh(drive * x) / norm for x in buf]


def fade(buf, sr, fade_in=0.002, fade_out=0.01):
    """Raised-cosine edges so a one-shot starts and ends at silence."""
    n_in = min(len(buf), int(fade_in * sr))
    n_out = min(len(buf), int(fade_out * sr))
    for i in range(n_in):
        buf[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(n_out):
        buf[len(buf) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return buf


def loudness(buf, sr, window=0.05):
    """Loudest short-term RMS (50 ms windows): how loud a clip sounds at its strongest."""
    n = max(1, int(window * sr))
    hop = max(1, n // 4)
    best = 0.0
    for start in range(0, max(1, len(buf) - n + 1), hop):
        s = 0.0
        for x in buf[start:start + n]:
            s += x * x
        best = max(best, s / n)
    return math.sqrt(best)


def normalise(buf, sr, target_db):
    """Scales to the target short-term loudness, or less if that would exceed the peak limit."""
    loud = loudness(buf, sr)
    peak = max(abs(x) for x in buf)
    if loud <= 0.0 or peak <= 0.0:
        return buf
    gain = min(db(target_db) / loud, PEAK_LIMIT / peak)
    return [x * gain for x in buf]


def start_at_zero_crossing(buf):
    """Rotates a seamless loop so it starts on an upward zero crossing (and therefore ends
    just below zero). Rotation keeps the loop seamless."""
    best, best_err = 0, float("inf")
    for i in range(len(buf)):
        prev = buf[i - 1]
        if prev < 0.0 <= buf[i]:
            err = abs(buf[i]) + abs(prev)
            if err < best_err:
                best, best_err = i, err
    return buf[best:] + buf[:best]


def to_pcm16(buf):
    out = []
    for x in buf:
        x = max(-1.0, min(1.0, x))
        out.append(int(round(x * 32767.0)))
    return out


def write_wav(path, buf, sr):
    pcm = to_pcm16(buf)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(struct.pack("<%dh" % len(pcm), *pcm))


def read_wav(path):
    """Returns (sample rate, channels, sample width, samples in [-1, 1])."""
    with wave.open(path, "rb") as w:
        sr, ch, width, n = w.getframerate(), w.getnchannels(), w.getsampwidth(), w.getnframes()
        raw = w.readframes(n)
    samples = [v / 32768.0 for v in struct.unpack("<%dh" % (len(raw) // 2), raw)] if width == 2 else []
    return sr, ch, width, samples


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)
