"""The one-shot effects and the two weapon loops. Each function takes a seeded random
generator and a sample rate and returns raw samples; levels are set afterwards."""

import math

from synth import (TAU, decaying_sine, filt, fade, mix, noise, one_pole_lp, osc, saturate,
                   start_at_zero_crossing, zeros)


def _env(t, attack, tau):
    """Linear attack, then exponential decay."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / tau)


# ---------------------------------------------------------------- interface sounds

def beep(rng, sr):
    """Countdown number: a clean A5 tone with a little edge."""
    sec = 0.16
    out = zeros(sec, sr)
    for i in range(len(out)):
        t = i / sr
        a = min(1.0, t / 0.004) * min(1.0, (sec - t) / 0.05)
        x = (math.sin(TAU * 880 * t) + 0.25 * math.sin(TAU * 1760 * t)
             + 0.08 * math.sin(TAU * 2640 * t))
        out[i] = a * x
    return fade(out, sr, 0.001, 0.005)


def beeps(rng, sr):
    """Start signal: an octave above the countdown, two tones together, held longer."""
    sec = 0.55
    out = zeros(sec, sr)
    for i in range(len(out)):
        t = i / sr
        a = min(1.0, t / 0.004) * (0.75 + 0.25 * math.exp(-t / 0.08)) * min(1.0, (sec - t) / 0.15)
        x = (math.sin(TAU * 1760 * t) + 0.5 * math.sin(TAU * 2637 * t)
             + 0.15 * math.sin(TAU * 3520 * t))
        out[i] = a * x
    return fade(out, sr, 0.001, 0.01)


def btn(rng, sr):
    """Hangar button: a soft, short tick with a little body."""
    out = zeros(0.045, sr)
    mix(out, decaying_sine(sr, 1500, 0.006, 0.6, length=0.045))
    mix(out, decaying_sine(sr, 520, 0.012, 0.5, length=0.045))
    click = filt(noise(len(out), rng), sr, "low", 3000)
    for i in range(len(out)):
        out[i] += 0.5 * click[i] * math.exp(-(i / sr) / 0.0015)
    return fade(out, sr, 0.0005, 0.01)


def normal_button(rng, sr):
    """Menu button: a soft rounded pop, pitch falling quickly."""
    sec = 0.08
    tone = osc(int(sec * sr), sr, lambda t: 380 + 520 * math.exp(-t / 0.025))
    out = [x * _env(i / sr, 0.001, 0.02) for i, x in enumerate(tone)]
    over = osc(len(out), sr, lambda t: 2 * (380 + 520 * math.exp(-t / 0.025)))
    for i in range(len(out)):
        out[i] += 0.15 * over[i] * _env(i / sr, 0.001, 0.01)
    return fade(out, sr, 0.0005, 0.01)


def popupopen(rng, sr):
    """Popup opening: an upward 'bloop' with a breath of air."""
    sec = 0.26
    n = int(sec * sr)

    def f(t):
        return 300 * 4 ** min(1.0, t / 0.16)

    body = osc(n, sr, f)
    upper = osc(n, sr, lambda t: 2 * f(t))
    air = filt(noise(n, rng), sr, "band", lambda t: 2 * f(t), q=3)
    out = [0.0] * n
    for i in range(n):
        t = i / sr
        a = _env(t, 0.015, 0.07)
        out[i] = a * (body[i] + 0.2 * upper[i] + 0.2 * air[i])
    return fade(filt(out, sr, "low", 5000), sr, 0.001, 0.02)


# ---------------------------------------------------------------- rewards

_BELL = [(1.0, 1.0, 1.0), (2.756, 0.5, 0.55), (5.404, 0.3, 0.3), (8.933, 0.15, 0.18)]


def bell(out, sr, at_sec, freq, amp, decay):
    """A small bright bell: inharmonic partials, higher ones dying faster."""
    at = int(at_sec * sr)
    for ratio, a, shorter in _BELL:
        fr = freq * ratio
        if fr > 0.45 * sr:
            continue
        tau = decay * shorter
        mix(out, decaying_sine(sr, fr, tau, amp * a, attack=0.0008), at)


def coincollect(rng, sr):
    """Coin: two quick bell strikes a fourth apart, ringing briefly."""
    out = zeros(0.7, sr)
    bell(out, sr, 0.0, 1568.0, 0.7, 0.12)
    bell(out, sr, 0.075, 2093.0, 1.0, 0.22)
    return fade(out, sr, 0.0005, 0.05)


def edrulletget(rng, sr):
    """Reward collected: a rising bell arpeggio and a shower of sparkles."""
    out = zeros(1.4, sr)
    for k, f in enumerate((1046.5, 1318.5, 1568.0, 2093.0)):
        bell(out, sr, 0.07 * k, f, 0.7, 0.18)
    bell(out, sr, 0.28, 2093.0, 0.9, 0.45)
    bell(out, sr, 0.28, 2637.0, 0.6, 0.4)
    for _ in range(12):
        bell(out, sr, rng.uniform(0.3, 0.95), rng.uniform(3000, 5200), rng.uniform(0.12, 0.3), 0.07)
    return fade(out, sr, 0.0005, 0.1)


def _wood_tick(rng, sr, pitch):
    """One wooden tick: hollow low-mid resonances struck by a tiny click."""
    out = zeros(0.035, sr)
    for f, a, tau in ((620, 0.5, 0.008), (1150, 1.0, 0.005), (2450, 0.45, 0.0025)):
        mix(out, decaying_sine(sr, f * pitch, tau, a, attack=0.0002, length=0.035))
    click = filt(noise(len(out), rng), sr, "band", 1800 * pitch, q=1.0)
    for i in range(len(out)):
        out[i] += 0.3 * click[i] * math.exp(-(i / sr) / 0.0008)
    return out


def rullet(rng, sr):
    """Wheel spin: wooden ticks at full speed for a second, then slowing to a stop."""
    rate0 = 15.0  # ticks per second at full speed
    times = []
    phase, t, step = 0.0, 0.0, 0.0005
    while True:
        rate = rate0 if t < 1.0 else rate0 * 0.96 ** (60.0 * (t - 1.0))
        if rate < 1.3:
            break
        phase += rate * step
        if phase >= 1.0:
            phase -= 1.0
            times.append(t)
        t += step
    out = zeros(times[-1] + 0.06, sr)
    for k, at in enumerate(times):
        gain = rng.uniform(0.85, 1.0) * (1.0 if at < 1.0 else 0.85)
        mix(out, _wood_tick(rng, sr, rng.uniform(0.97, 1.03)), int(at * sr), gain)
    return fade(out, sr, 0.0002, 0.02)


# ---------------------------------------------------------------- battle one-shots

def explosion(rng, sr):
    """Ship destroyed: a low thump under a roar of darkening noise with a long decay."""
    sec = 1.9
    n = int(sec * sr)
    roar = filt(noise(n, rng), sr, "low", lambda t: 180 + 2800 * math.exp(-t / 0.25), q=0.8)
    brown, y = [0.0] * n, 0.0
    for i in range(n):
        y = 0.995 * y + 0.05 * rng.uniform(-1, 1)
        brown[i] = y
    rumble = filt(brown, sr, "low", 140, q=0.7)
    thump = osc(n, sr, lambda t: 38 + 90 * math.exp(-t / 0.04))
    out = [0.0] * n
    for i in range(n):
        t = i / sr
        out[i] = (roar[i] * _env(t, 0.004, 0.5)
                  + 3.0 * rumble[i] * _env(t, 0.01, 0.7)
                  + 0.9 * thump[i] * _env(t, 0.002, 0.22))
    # crackle: scattered tiny bursts in the first half second
    for _ in range(30):
        at = rng.uniform(0.02, 0.6)
        burst = filt(noise(int(0.006 * sr), rng), sr, "band", rng.uniform(1500, 4000), q=1.5)
        burst = [x * math.exp(-(i / sr) / 0.0012) for i, x in enumerate(burst)]
        mix(out, burst, int(at * sr), 0.8 * math.exp(-at / 0.3))
    return fade(saturate(out, 1.4), sr, 0.001, 0.3)


def hit(rng, sr):
    """Ship hit: a metallic clank with a dull thud under it."""
    out = zeros(0.3, sr)
    n = len(out)
    thud = osc(n, sr, lambda t: 90 + 160 * math.exp(-t / 0.02))
    for i in range(n):
        out[i] += thud[i] * _env(i / sr, 0.001, 0.06)
    for f, a, tau in ((410, 0.35, 0.08), (1063, 0.25, 0.05), (1790, 0.18, 0.03), (2970, 0.1, 0.02)):
        mix(out, decaying_sine(sr, f, tau, a, length=0.3))
    burst = one_pole_lp(noise(n, rng), sr, 3000)
    for i in range(n):
        out[i] += 1.2 * burst[i] * math.exp(-(i / sr) / 0.01)
    return fade(out, sr, 0.0005, 0.04)


def _crackle_gate(n, sr, rng, min_ms, max_ms, low):
    """Random steps of level, slightly smoothed: makes a tone spit like an electric arc."""
    gate, i = [0.0] * n, 0
    while i < n:
        length = int(rng.uniform(min_ms, max_ms) * sr / 1000.0)
        level = rng.uniform(low, 1.0)
        for j in range(i, min(n, i + length)):
            gate[j] = level
        i += length
    return one_pole_lp(gate, sr, 400)


def hitemp(rng, sr):
    """Ship struck by an EMP: a crackling low electric buzz that sags and dies."""
    sec = 0.55
    n = int(sec * sr)
    a = osc(n, sr, lambda t: 90 - 25 * t, "saw")
    b = osc(n, sr, lambda t: 137 - 40 * t, "square")
    hiss = filt(noise(n, rng), sr, "high", 3000)
    gate = _crackle_gate(n, sr, rng, 8, 22, 0.15)
    spits = _crackle_gate(n, sr, rng, 3, 9, 0.0)
    out = [0.0] * n
    for i in range(n):
        t = i / sr
        out[i] = gate[i] * (a[i] + 0.6 * b[i]) + 0.8 * hiss[i] * spits[i] ** 3
    out = saturate(out, 2.5)
    out = [x * _env(i / sr, 0.003, 0.15) for i, x in enumerate(out)]
    out = filt(filt(out, sr, "high", 150), sr, "low", 7000)
    return fade(out, sr, 0.001, 0.05)


def staylazorhit(rng, sr):
    """Beam burning an enemy: a short bright sizzle."""
    sec = 0.2
    n = int(sec * sr)
    fizz = filt(noise(n, rng), sr, "band", 3800, q=1.5)
    tone = osc(n, sr, lambda t: 1200 + 400 * math.exp(-t / 0.04))
    out = [0.0] * n
    for i in range(n):
        t = i / sr
        out[i] = (fizz[i] * (0.6 + 0.4 * math.sin(TAU * 95 * t)) * _env(t, 0.002, 0.06)
                  + 0.3 * tone[i] * _env(t, 0.002, 0.03))
    return fade(out, sr, 0.0005, 0.02)


def firenormal(rng, sr):
    """Gun shot: a punchy 'pew-pop', pitch dropping fast, with a noise crack on top."""
    sec = 0.15
    n = int(sec * sr)
    body = filt(osc(n, sr, lambda t: 220 + 900 * math.exp(-t / 0.025), "square"), sr, "low", 3500)
    punch = osc(n, sr, 140)
    crack = one_pole_lp(noise(n, rng), sr, 5000)
    out = [0.0] * n
    for i in range(n):
        t = i / sr
        out[i] = (0.6 * body[i] * _env(t, 0.001, 0.04) + 0.5 * punch[i] * _env(t, 0.001, 0.03)
                  + 1.2 * crack[i] * math.exp(-t / 0.004))
    return fade(out, sr, 0.0003, 0.02)


def firelazor(rng, sr):
    """Laser shot: a bright falling sweep with a fading FM edge."""
    sec = 0.34
    n = int(sec * sr)
    out = [0.0] * n
    pc = pm = ps = 0.0
    for i in range(n):
        t = i / sr
        f = 2600.0 * (260.0 / 2600.0) ** (min(t, 0.3) / 0.3)
        index = 2.5 * math.exp(-t / 0.1)
        car = math.sin(TAU * pc + index * math.sin(TAU * pm))
        sub = 1.0 if ps < 0.5 else -1.0
        out[i] = _env(t, 0.002, 0.12) * (car + 0.12 * sub)
        pc = (pc + f / sr) % 1.0
        pm = (pm + 0.5 * f / sr) % 1.0
        ps = (ps + 0.5 * f / sr) % 1.0
    out = filt(out, sr, "low", 6000)
    return fade(out, sr, 0.0005, 0.03)


def demohit(rng, sr):
    """Intro battle hit: a light, quick impact."""
    sec = 0.12
    n = int(sec * sr)
    snap = filt(noise(n, rng), sr, "band", 1400, q=1.2)
    thud = osc(n, sr, lambda t: 140 + 100 * math.exp(-t / 0.015))
    out = [0.0] * n
    for i in range(n):
        t = i / sr
        out[i] = 1.5 * snap[i] * math.exp(-t / 0.012) + 0.7 * thud[i] * _env(t, 0.0005, 0.03)
    return fade(out, sr, 0.0003, 0.02)


def empshot(rng, sr):
    """EMP gun: a rising charge chirp into a distorted, spitting electric buzz."""
    sec = 0.5
    n = int(sec * sr)

    def f(t):
        return 95 * (1.0 + 1.2 * t / sec)

    a = osc(n, sr, f, "saw")
    b = osc(n, sr, lambda t: 1.51 * f(t), "saw")
    ring = osc(n, sr, 1100)
    chirp = osc(n, sr, lambda t: 300 + 1500 * min(1.0, t / 0.08))
    gate = _crackle_gate(n, sr, rng, 4, 10, 0.3)
    out = [0.0] * n
    for i in range(n):
        t = i / sr
        buzz = (a[i] + 0.7 * b[i]) * (0.5 + 0.5 * ring[i])
        out[i] = gate[i] * buzz + 0.5 * chirp[i] * _env(t, 0.002, 0.03)
    out = saturate(out, 3.0)
    for i in range(n):
        t = i / sr
        out[i] *= min(1.0, t / 0.004) * (1.0 if t < 0.15 else math.exp(-(t - 0.15) / 0.1))
    out = filt(filt(out, sr, "high", 120), sr, "low", 8000)
    return fade(out, sr, 0.0005, 0.04)


def bigshot(rng, sr):
    """Heavy gun: a deep cannon boom with a short blast of noise."""
    sec = 0.65
    n = int(sec * sr)
    thump = osc(n, sr, lambda t: 42 + 120 * math.exp(-t / 0.035))
    body = filt(osc(n, sr, lambda t: 70 + 60 * math.exp(-t / 0.05), "saw"), sr, "low", 600)
    blast = filt(noise(n, rng), sr, "low", lambda t: 300 + 3000 * math.exp(-t / 0.04), q=0.8)
    out = [0.0] * n
    for i in range(n):
        t = i / sr
        out[i] = (thump[i] * _env(t, 0.001, 0.2) + 0.4 * body[i] * _env(t, 0.001, 0.12)
                  + 0.8 * blast[i] * _env(t, 0.001, 0.09))
    return fade(saturate(out, 1.6), sr, 0.0005, 0.1)


# ---------------------------------------------------------------- loops
# Every frequency below is a whole multiple of 1 / loop length, so each component completes
# a whole number of cycles; noise is filtered circularly. The loop therefore joins itself
# sample-exactly, and is finally rotated to start on a zero crossing.

def _additive(n, sr, fundamental, harmonics, rng, amp=1.0):
    out = [0.0] * n
    for k in range(1, harmonics + 1):
        w = TAU * fundamental * k / sr
        ph = rng.uniform(0.0, TAU)
        a = amp / k
        for i in range(n):
            out[i] += a * math.sin(w * i + ph)
    return out


def looplazor(rng, sr):
    """Steady beam: a warm electric hum, slowly beating, pulsing six times a second."""
    sec = 2.0  # frequencies must be multiples of 0.5 Hz
    n = int(sec * sr)
    hum = _additive(n, sr, 110.0, 14, rng)
    beat = _additive(n, sr, 110.5, 14, rng, 0.6)
    shimmer = filt(noise(n, rng), sr, "band", 3200, q=2.0, circular=True)
    out = [0.0] * n
    for i in range(n):
        t = i / sr
        pulse = 0.8 + 0.2 * math.sin(TAU * 6.0 * t)
        out[i] = pulse * (hum[i] + beat[i]) + 0.6 * shimmer[i] * (0.5 + 0.5 * math.sin(TAU * 12.0 * t))
    out = filt(out, sr, "low", 2500, circular=True)
    return start_at_zero_crossing(out)


def loopsaw(rng, sr):
    """Saw blade: a motor whirr chopped by passing teeth, with a grinding rasp."""
    sec = 1.0  # frequencies must be whole Hz
    n = int(sec * sr)
    motor = _additive(n, sr, 160.0, 20, rng)
    grind = filt(noise(n, rng), sr, "band", 2200, q=1.2, circular=True)
    out = [0.0] * n
    for i in range(n):
        t = i / sr
        teeth = 0.5 + 0.5 * math.cos(TAU * 40.0 * t)
        whine = math.sin(TAU * 1280.0 * t + (30.0 / 3.0) * math.sin(TAU * 3.0 * t))
        out[i] = (motor[i] * (0.45 + 0.55 * teeth ** 3) + 1.4 * grind[i] * teeth ** 4
                  + 0.25 * whine)
    return start_at_zero_crossing(out)
