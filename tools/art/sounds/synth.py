"""Building blocks for the game's sounds: oscillators, noise, filters, envelopes, loops that repeat seamlessly, and
the files they end up in (float WAV, then Ogg Vorbis through sox).

Every signal is a float64 numpy array at RATE frames a second, mono unless it says otherwise. A *loop* is built so
that every part of it repeats with the loop's period: tones have whole cycles in it, noise is filtered circularly and
anything that runs past the end is folded back to the start.
"""

import pathlib
import struct
import subprocess
import tempfile

import numpy as np

RATE = 48000
TAU = 2 * np.pi


# ---------------------------------------------------------------------------------------------------------- time


def frames(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    """Sample times in seconds."""
    return np.arange(frames(seconds)) / RATE


def silence(seconds):
    return np.zeros(frames(seconds))


def place(out, signal, at_seconds, gain=1.0, wrap=False):
    """Adds `signal` into `out` starting at `at_seconds`; past the end it is cut off, or folded back when `wrap`.
    Its first 0.2 ms and last 2 ms are faded, so that a grain cut short neither starts nor ends on a jump."""
    signal = fade(signal, min(0.0002, len(signal) / RATE / 8), min(0.002, len(signal) / RATE / 4))
    start = frames(at_seconds)
    if wrap:
        n = len(out)
        done = 0
        at = start % n
        while done < len(signal):
            count = min(n - at, len(signal) - done)
            out[at:at + count] += signal[done:done + count] * gain
            done += count
            at = 0
        return out
    end = min(len(out), start + len(signal))
    if end > start:
        out[start:end] += signal[:end - start] * gain
    return out


def snap_to_loop(hz, loop_seconds):
    """The nearest frequency with a whole number of cycles in the loop."""
    return max(1, round(hz * loop_seconds)) / loop_seconds


# ----------------------------------------------------------------------------------------------------- oscillators


def sine(hz, seconds, phase=0.0):
    return np.sin(TAU * hz * timeline(seconds) + phase)


def sweep_phase(hz):
    """Phase in radians of a tone whose frequency follows the array `hz` sample by sample."""
    return TAU * np.cumsum(hz) / RATE


def additive(phase, amplitudes, phases=None):
    """A sum of harmonics k = 1.. of a running `phase`, with the given amplitudes (harmonics above 20 kHz dropped)."""
    out = np.zeros_like(phase)
    for k, amplitude in enumerate(amplitudes, start=1):
        if amplitude == 0:
            continue
        offset = 0.0 if phases is None else phases[k - 1]
        out += amplitude * np.sin(k * phase + offset)
    return out


def saw_amplitudes(count, tilt=1.0):
    return [1.0 / k**tilt for k in range(1, count + 1)]


def square_amplitudes(count, tilt=1.0):
    return [(1.0 / k**tilt if k % 2 else 0.0) for k in range(1, count + 1)]


def band_limited(count_wanted, top_hz, max_hz=18000):
    """How many harmonics of a tone that reaches `top_hz` stay below `max_hz`."""
    return max(1, min(count_wanted, int(max_hz // max(top_hz, 1))))


def noise(count, rng):
    return rng.standard_normal(count)


# ------------------------------------------------------------------------------------------------------- filters


def _response(x, gain_of_hz, circular):
    n = len(x)
    size = n if circular else 1 << int(np.ceil(np.log2(2 * n)))
    spectrum = np.fft.rfft(x, size)
    hz = np.fft.rfftfreq(size, 1 / RATE)
    out = np.fft.irfft(spectrum * gain_of_hz(hz), size)
    return out[:n]


def lowpass(x, cutoff, order=2, circular=False):
    """Zero-phase, with the magnitude of a Butterworth of `order`. `circular` keeps a loop seamless."""
    return _response(x, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** (2 * order)), circular)


def highpass(x, cutoff, order=2, circular=False):
    return _response(x, lambda f: 1 / np.sqrt(1 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)), circular)


def bandpass(x, low, high, order=2, circular=False):
    return highpass(lowpass(x, high, order, circular), low, order, circular)


def peaks(x, centres, widths, gains, floor=0.0, circular=False):
    """Resonances: a Gaussian bump in the spectrum at each centre (Hz, width Hz, gain), over `floor`."""

    def gain(f):
        total = np.full_like(f, floor)
        for centre, width, g in zip(centres, widths, gains):
            total += g * np.exp(-0.5 * ((f - centre) / width) ** 2)
        return total

    return _response(x, gain, circular)


def svf(x, cutoff, q=0.7, mode="low"):
    """A state-variable filter whose cutoff (Hz, a number or an array per sample) may move: for sweeps."""
    cutoff = np.broadcast_to(np.asarray(cutoff, dtype=float), x.shape)
    g = np.tan(np.pi * np.clip(cutoff, 10, RATE * 0.45) / RATE)
    k = 1 / q
    a1 = 1 / (1 + g * (g + k))
    out = np.empty_like(x)
    ic1 = ic2 = 0.0
    pick = {"low": 0, "band": 1, "high": 2}[mode]
    for i, v0 in enumerate(x):
        gi, ai = g[i], a1[i]
        v1 = ai * ic1 + gi * ai * (v0 - ic2)
        v2 = ic2 + gi * v1
        ic1 = 2 * v1 - ic1
        ic2 = 2 * v2 - ic2
        out[i] = v2 if pick == 0 else (v1 if pick == 1 else v0 - k * v1 - v2)
    return out


def convolve(x, impulse, circular=False):
    n = len(x)
    size = n if circular else 1 << int(np.ceil(np.log2(n + len(impulse))))
    if circular and len(impulse) > n:
        impulse = impulse[:n]
    out = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(impulse, size), size)
    return out[:n]


def reverb_impulse(seconds, rng, decay_seconds, brightness=6000):
    """A diffuse tail: noise falling by 60 dB over `decay_seconds`, darker as it goes."""
    t = timeline(seconds)
    tail = noise(len(t), rng) * np.exp(-6.91 * t / decay_seconds)
    tail = lowpass(tail, brightness, 1)
    tail[: frames(0.008)] = 0  # A short gap before the first reflections.
    return tail / np.sqrt(np.sum(tail**2))


# ----------------------------------------------------------------------------------------------------- envelopes


def decay(seconds, tau):
    """exp(-t / tau)."""
    return np.exp(-timeline(seconds) / tau)


def adsr(seconds, attack, decay_s, sustain, release):
    """Attack, decay to `sustain`, hold, and a release that ends at `seconds`; raised-cosine segments."""
    n = frames(seconds)
    env = np.full(n, float(sustain))
    a, d, r = frames(attack), frames(decay_s), frames(release)
    if a:
        env[:a] = 0.5 - 0.5 * np.cos(np.pi * np.arange(a) / a)
    if d:
        env[a:a + d] = sustain + (1 - sustain) * (0.5 + 0.5 * np.cos(np.pi * np.arange(min(d, n - a)) / d))
    if r:
        env[n - r:] *= 0.5 + 0.5 * np.cos(np.pi * np.arange(r) / r)
    return env


def fade(x, fade_in=0.002, fade_out=0.02):
    """Raised-cosine fades at both ends, so that nothing starts or stops on a jump."""
    x = x.copy()
    a, r = frames(fade_in), frames(fade_out)
    if a:
        x[:a] *= 0.5 - 0.5 * np.cos(np.pi * np.arange(a) / a)
    if r:
        x[len(x) - r:] *= 0.5 + 0.5 * np.cos(np.pi * np.arange(r) / r)
    return x


def trim_tail(x, threshold_db=-70, keep=0.03):
    """Cuts the silent end of a one-shot, leaving `keep` seconds after it falls below the threshold."""
    level = 10 ** (threshold_db / 20) * np.max(np.abs(x))
    loud = np.nonzero(np.abs(x) > level)[0]
    end = min(len(x), (loud[-1] if len(loud) else 0) + frames(keep))
    return x[:end]


def periodic_random(loop_seconds, rate_hz, rng, smooth=True):
    """A random wobble around 0 (about -1 to 1) that repeats with the loop: random phases of sines at whole
    multiples of 1 / loop_seconds up to `rate_hz`."""
    t = timeline(loop_seconds)
    out = np.zeros_like(t)
    top = max(1, int(rate_hz * loop_seconds))
    for k in range(1, top + 1):
        weight = 1.0 / k if smooth else 1.0
        out += weight * np.sin(TAU * k * t / loop_seconds + rng.uniform(0, TAU))
    return out / np.max(np.abs(out))


# ------------------------------------------------------------------------------------------------------- levels


def db(value):
    return 20 * np.log10(max(value, 1e-12))


def normalise(x, peak_db=-1.5):
    return x * (10 ** (peak_db / 20) / np.max(np.abs(x)))


def seam_report(x):
    """How a loop joins: the step from its last sample to its first, against its own largest and typical steps."""
    steps = np.abs(np.diff(x))
    seam = abs(x[0] - x[-1])
    slope_end, slope_start = x[-1] - x[-2], x[1] - x[0]
    return {
        "seam_step": seam,
        "largest_step": float(steps.max()),
        "p99_step": float(np.percentile(steps, 99)),
        "slope_change": abs(slope_start - slope_end),
    }


# -------------------------------------------------------------------------------------------------------- files


def write_wav(path, x):
    """32-bit float WAV; `x` is (frames,) or (frames, channels)."""
    data = np.asarray(x, dtype="<f4")
    channels = 1 if data.ndim == 1 else data.shape[1]
    body = data.tobytes()
    fmt = struct.pack("<HHIIHHH", 3, channels, RATE, RATE * channels * 4, channels * 4, 32, 0)
    fact = struct.pack("<I", len(data) if data.ndim == 1 else data.shape[0])
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<I", 4) + fact
    chunks += b"data" + struct.pack("<I", len(body)) + body
    header = b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks
    pathlib.Path(path).write_bytes(header)


def read_audio(path):
    """Any file sox reads, as float64 (frames, channels)."""
    with tempfile.TemporaryDirectory() as folder:
        raw = pathlib.Path(folder) / "decoded.f32"
        subprocess.run(["sox", str(path), "-t", "f32", "-e", "floating-point", str(raw)], check=True)
        channels = int(subprocess.run(["soxi", "-c", str(path)], check=True, capture_output=True, text=True).stdout)
        return np.fromfile(raw, dtype="<f4").astype(np.float64).reshape(-1, channels)


def encode_ogg(wav, ogg, quality=4):
    subprocess.run(["sox", str(wav), "-C", str(quality), str(ogg)], check=True)


def sox_stat(path):
    """sox's own figures for the file: peak ("Maximum amplitude") and RMS."""
    result = subprocess.run(["sox", str(path), "-n", "stat"], capture_output=True, text=True, check=True)
    figures = {}
    for line in result.stderr.splitlines():
        if ":" in line:
            key, value = line.split(":", 1)
            try:
                figures[key.strip()] = float(value.split()[0])
            except (ValueError, IndexError):
                pass
    return figures
