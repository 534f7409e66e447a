"""The game's music: a quiet, cheerful loop of soft pads, a round bass, a bell melody and light drums, 16 bars at
120 beats a minute (32 s) in C major. Everything that rings past the last bar is folded back to the first, and the
reverb is a circular convolution, so the loop repeats without a seam."""

import numpy as np

from synth import RATE, TAU, adsr, convolve, frames, highpass, lowpass, noise, place, reverb_impulse, timeline

BEAT = 0.5  # Seconds.
BAR = 4 * BEAT

# Sixteen bars: a theme, then a variation that turns back to the start on G.
CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G",
          "Am", "F", "C", "G", "Am", "F", "Dm", "G"]
VOICINGS = {  # MIDI notes of the pad, around middle C.
    "C": [60, 64, 67, 74], "G": [59, 62, 67, 74], "Am": [60, 64, 69, 71],
    "F": [60, 65, 69, 72], "Dm": [62, 65, 69, 72],
}
ROOTS = {"C": 36, "G": 43, "Am": 45, "F": 41, "Dm": 38}

# (beat within the bar, MIDI note, length in beats) for each bar.
MELODY = [
    [(0, 76, 1), (1, 79, 1), (2, 81, 0.5), (2.5, 79, 0.5), (3, 76, 1)],
    [(0, 74, 1), (1, 74, 0.5), (1.5, 76, 0.5), (2, 74, 1), (3, 71, 1)],
    [(0, 72, 1), (1, 76, 1), (2, 81, 1.5), (3.5, 79, 0.5)],
    [(0, 77, 1), (1, 76, 1), (2, 72, 2)],
    [(0, 76, 1), (1, 79, 1), (2, 84, 1), (3, 83, 0.5), (3.5, 81, 0.5)],
    [(0, 79, 1.5), (1.5, 74, 0.5), (2, 79, 1), (3, 81, 1)],
    [(0, 81, 1), (1, 79, 1), (2, 77, 1), (3, 76, 1)],
    [(0, 74, 2.5), (3, 67, 0.5), (3.5, 71, 0.5)],
    [(2, 76, 1), (3, 81, 1)],
    [(0, 84, 2), (2, 81, 2)],
    [(0, 79, 1), (1, 76, 1), (2, 79, 2)],
    [(0, 74, 3), (3, 71, 1)],
    [(0, 72, 1), (1, 76, 1), (2, 81, 1), (3, 84, 1)],
    [(0, 81, 2), (2, 77, 2)],
    [(0, 74, 1), (1, 77, 1), (2, 81, 2)],
    [(0, 79, 2), (2, 74, 1), (3, 71, 1)],
]


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def pad_note(midi, seconds, detune_cents, rng):
    """Three slightly detuned soft saws, darkened, swelling in and out."""
    t = timeline(seconds)
    out = np.zeros(len(t))
    f = hz(midi)
    for cents in (-detune_cents, 0, detune_cents):
        g = f * 2 ** (cents / 1200)
        for k in range(1, 14):
            if g * k > 9000:
                break
            amplitude = (1 / k) / (1 + (g * k / 1100) ** 2)
            out += amplitude * np.sin(TAU * g * k * t + rng.uniform(0, TAU))
    return out * adsr(seconds, 0.45, 0.6, 0.8, 0.9)


def bass_note(midi, seconds):
    t = timeline(seconds)
    f = hz(midi)
    tone = np.sin(TAU * f * t) + 0.3 * np.sin(TAU * 2 * f * t) + 0.12 * np.sin(TAU * 3 * f * t) * np.exp(-t / 0.08)
    return tone * adsr(seconds, 0.006, 0.18, 0.65, 0.05)


def bell_note(midi, seconds):
    """A soft electric-piano bell: a sine with a quickly fading metallic partial."""
    t = timeline(seconds)
    f = hz(midi)
    tone = np.sin(TAU * f * t) + 0.25 * np.sin(TAU * 2 * f * t) * np.exp(-t / 0.3)
    tone += 0.15 * np.sin(TAU * 3.5 * f * t) * np.exp(-t / 0.05)
    return tone * np.exp(-t / 0.7) * adsr(seconds, 0.004, 0.01, 1.0, min(0.25, seconds / 2))


def kick(rng):
    t = timeline(0.35)
    body = np.sin(TAU * np.cumsum(48 + 70 * np.exp(-t / 0.03)) / RATE) * np.exp(-t / 0.14)
    click = lowpass(noise(len(t), rng), 3000) * np.exp(-t / 0.003) * 0.3
    return (body + click) * adsr(0.35, 0.001, 0.0, 1.0, 0.05)


def clap(rng):
    t = timeline(0.25)
    burst = sum(np.exp(-np.maximum(t - d, 0) / 0.012) * (t >= d) for d in (0.0, 0.009, 0.019))
    tone = highpass(lowpass(noise(len(t), rng), 4500), 1100) * (burst * 0.5 + np.exp(-t / 0.08))
    return tone * adsr(0.25, 0.001, 0.0, 1.0, 0.05)


def hat(rng, length=0.06, tau=0.018):
    t = timeline(length)
    return highpass(noise(len(t), rng), 7500) * np.exp(-t / tau) * adsr(length, 0.0005, 0.0, 1.0, 0.01)


def build(rng):
    """The loop as (frames, 2), before levelling."""
    n = frames(len(CHORDS) * BAR)
    pads_l, pads_r, bells, bass, drums_l, drums_r = (np.zeros(n) for _ in range(6))

    for bar, chord in enumerate(CHORDS):
        start = bar * BAR
        for midi in VOICINGS[chord]:
            place(pads_l, pad_note(midi, BAR + 0.9, 9, rng), start, 1.0, wrap=True)
            place(pads_r, pad_note(midi, BAR + 0.9, 11, rng), start, 1.0, wrap=True)
        root = ROOTS[chord]
        for beat, offset, length in [(0, 0, 1.4), (1.5, 0, 0.45), (2, 0, 0.9), (3, 0, 0.45), (3.5, 12, 0.45)]:
            place(bass, bass_note(root + offset, length * BEAT), start + beat * BEAT, 1.0, wrap=True)
        for beat, midi, length in MELODY[bar]:
            place(bells, bell_note(midi, length * BEAT + 0.35), start + beat * BEAT, 1.0, wrap=True)
        for beat in (0, 2):
            kicked = kick(rng)
            place(drums_l, kicked, start + beat * BEAT, 1.0, wrap=True)
            place(drums_r, kicked, start + beat * BEAT, 1.0, wrap=True)
        for beat in (1, 3):
            clapped = clap(rng)
            place(drums_l, clapped, start + beat * BEAT, 0.3, wrap=True)
            place(drums_r, clapped, start + beat * BEAT, 0.3, wrap=True)
        for eighth in range(8):
            accent = 1.0 if eighth % 2 else 0.55
            opened = eighth == 7 and bar % 4 == 3
            hit = hat(rng, 0.2, 0.07) if opened else hat(rng)
            place(drums_l, hit, start + eighth * BEAT / 2, 0.12 * accent, wrap=True)
            place(drums_r, hit, start + eighth * BEAT / 2 + 0.0004, 0.09 * accent, wrap=True)

    pads_l, pads_r = lowpass(pads_l, 2200, 2, circular=True), lowpass(pads_r, 2200, 2, circular=True)
    dry_l = 0.32 * pads_l + 0.5 * bass + 0.28 * bells + 0.55 * drums_l
    dry_r = 0.32 * pads_r + 0.5 * bass + 0.28 * bells + 0.55 * drums_r
    wet_in = 0.32 * (pads_l + pads_r) / 2 + 0.28 * bells + 0.2 * drums_l
    left = dry_l + 0.35 * convolve(wet_in, reverb_impulse(1.8, rng, 1.6), circular=True)
    right = dry_r + 0.35 * convolve(wet_in, reverb_impulse(1.8, rng, 1.6), circular=True)
    left, right = highpass(left, 30, 2, circular=True), highpass(right, 30, 2, circular=True)
    return np.stack([left, right], axis=1)
