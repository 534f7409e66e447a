"""The game's sound effects, one function each: the loops of the cars and the one-shots of the UI, the rewards and the
races. Each returns a mono signal; the loops repeat seamlessly with their length. build.py turns them into files."""

import numpy as np

from synth import (RATE, TAU, additive, adsr, band_limited, bandpass, decay, fade, frames, highpass, lowpass, noise,
                   peaks, periodic_random, place, saw_amplitudes, silence, snap_to_loop, square_amplitudes, svf,
                   sweep_phase, timeline)

# ------------------------------------------------------------------------------------------------- engines (loops)


def _engine_loop(seconds, firing_hz, rng, formants, burst_band, burst_sharpness, burst_level, rumble, clatter=0.0,
                 tilt=0.8):
    """A combustion engine held at one speed: a harmonic stack on the firing frequency shaped by the body's
    resonances, a noise burst at every firing (each a little different), a half-order lope, and for a diesel a
    high clatter. `firing_hz` is snapped so that whole cycles of the half order fill the loop."""
    f0 = 2 * snap_to_loop(firing_hz / 2, seconds)
    t = timeline(seconds)
    n = len(t)
    cycles = int(round(f0 * seconds))

    # The harmonics: tilted down, lifted by the formants (Hz, width, gain), random phases.
    count = band_limited(60, f0, 5000)
    amplitudes = []
    for k in range(1, count + 1):
        f = k * f0
        lift = 0.25 + sum(g * np.exp(-0.5 * ((f - c) / w) ** 2) for c, w, g in formants)
        amplitudes.append(lift / k**tilt)
    tone = additive(TAU * f0 * t, amplitudes, rng.uniform(0, TAU, count))

    # Cycle-to-cycle unevenness: a random strength for every firing, eased from one to the next (and round the end).
    strengths = 1 + 0.28 * rng.standard_normal(cycles)
    position = t * f0
    index = np.floor(position).astype(int) % cycles
    blend = 0.5 - 0.5 * np.cos(np.pi * (position - np.floor(position)))
    unevenness = strengths[index] * (1 - blend) + strengths[(index + 1) % cycles] * blend
    tone *= 0.82 + 0.18 * unevenness

    # A burst of noise at each firing.
    pulse = (0.5 + 0.5 * np.cos(TAU * f0 * t)) ** burst_sharpness
    bursts = bandpass(noise(n, rng), burst_band[0], burst_band[1], 2, circular=True) * pulse * unevenness

    # The lope of a four-stroke: half the firing rate, and one and a half.
    lope = np.sin(TAU * f0 / 2 * t + rng.uniform(0, TAU)) + 0.4 * np.sin(TAU * 1.5 * f0 * t + rng.uniform(0, TAU))

    out = tone / np.max(np.abs(tone)) + burst_level * bursts / np.max(np.abs(bursts)) + rumble * lope
    if clatter:
        knock = (0.5 + 0.5 * np.cos(TAU * f0 * t - 0.6)) ** 40
        out += clatter * highpass(noise(n, rng), 1800, 2, circular=True) * knock * unevenness
    return lowpass(out, 4200, 2, circular=True)


def engine_player(rng):
    """The player's coupe: a throaty four at a middling speed; the bank raises its pitch with the load."""
    return _engine_loop(2.0, 56, rng, formants=[(170, 70, 1.6), (520, 160, 1.0), (1350, 350, 0.45)],
                        burst_band=(120, 2400), burst_sharpness=6, burst_level=0.55, rumble=0.22)


def engine_traffic(rng):
    """A small hatchback: thinner and more nasal than the player's car."""
    return _engine_loop(1.5, 74, rng, formants=[(300, 90, 0.7), (880, 200, 1.3), (2100, 400, 0.5)],
                        burst_band=(300, 3800), burst_sharpness=4, burst_level=0.45, rumble=0.08, tilt=0.6)


def engine_traffic_heavy(rng):
    """A van or a truck: a slow diesel, deep with a rattling knock."""
    return _engine_loop(2.0, 34, rng, formants=[(110, 40, 1.8), (330, 110, 0.9), (900, 300, 0.4)],
                        burst_band=(80, 1500), burst_sharpness=8, burst_level=0.5, rumble=0.3, clatter=0.35)


def bark_player(rng):
    """The exhaust under hard throttle: a raspy blat on the firing pulses, with the odd crackle."""
    seconds = 2.0
    f0 = snap_to_loop(56, seconds)
    t = timeline(seconds)
    n = len(t)
    pulse = (0.5 + 0.5 * np.cos(TAU * f0 * t)) ** 14
    rasp = peaks(noise(n, rng), [340, 900, 1900], [90, 260, 500], [1.0, 0.6, 0.25], floor=0.05, circular=True)
    rasp *= pulse * (1 + 0.3 * periodic_random(seconds, 6, rng))
    growl = additive(TAU * f0 * t, [1.0 / k**0.4 if k % 2 else 0.35 / k for k in range(1, 24)])
    growl = peaks(growl, [340, 800], [150, 300], [1.0, 0.5], floor=0.2, circular=True)
    out = rasp / np.max(np.abs(rasp)) + 0.45 * growl / np.max(np.abs(growl))
    # Crackles: short pops at random moments, folded round the end of the loop.
    for _ in range(7):
        length = rng.uniform(0.01, 0.03)
        pop = bandpass(noise(frames(length), rng), 500, 5000) * decay(length, length / 4)
        thump = np.sin(TAU * 90 * timeline(length)) * decay(length, length / 3)
        place(out, 0.7 * pop / np.max(np.abs(pop)) + 0.4 * thump, rng.uniform(0, seconds), rng.uniform(0.3, 0.9),
              wrap=True)
    return lowpass(out, 6000, 2, circular=True)


def bark_traffic(rng):
    """A traffic car swerving aside: one rev of its engine, up and back down."""
    seconds = 1.6
    t = timeline(seconds)
    n = len(t)
    shape = np.interp(t, [0, 0.12, 0.45, 0.9, seconds], [48, 60, 118, 80, 62])
    phase = sweep_phase(shape)
    tone = additive(phase, [0.9 / k**0.5 for k in range(1, band_limited(40, 118, 5000) + 1)])
    tone = peaks(tone, [260, 750, 1700], [90, 220, 400], [1.2, 1.0, 0.4], floor=0.2)
    pulse = (0.5 + 0.5 * np.cos(phase)) ** 6
    bursts = bandpass(noise(n, rng), 200, 3000) * pulse
    out = tone / np.max(np.abs(tone)) + 0.5 * bursts / np.max(np.abs(bursts))
    return fade(out * adsr(seconds, 0.06, 0.3, 0.75, 0.7), 0.002, 0.05)


# ------------------------------------------------------------------------------------------ fire, heat, nitro (loops)


def fire(rng):
    """A car on fire: a low roar that breathes, with wood-like crackles."""
    seconds = 3.0
    n = frames(seconds)
    roar = lowpass(noise(n, rng), 420, 2, circular=True)
    roar = highpass(roar, 40, 2, circular=True)
    roar *= 1 + 0.45 * periodic_random(seconds, 3, rng)
    flutter = bandpass(noise(n, rng), 600, 2400, 2, circular=True) * (0.6 + 0.4 * periodic_random(seconds, 9, rng))
    out = roar / np.max(np.abs(roar)) + 0.25 * flutter / np.max(np.abs(flutter))
    for _ in range(int(26 * seconds)):
        length = rng.uniform(0.002, 0.012)
        crack = highpass(noise(frames(length) + 2, rng), 1800) * decay(length + 2 / RATE, length / 5)
        loud = rng.uniform(0.15, 0.6) if rng.random() > 0.1 else rng.uniform(0.9, 1.4)
        place(out, crack / np.max(np.abs(crack)), rng.uniform(0, seconds), loud, wrap=True)
    return lowpass(out, 9000, 2, circular=True)


def overheat(rng):
    """An engine boiling over: a steady hiss of steam, bubbling coolant and a faint whistle."""
    seconds = 3.0
    t = timeline(seconds)
    n = len(t)
    hiss = bandpass(noise(n, rng), 2600, 11000, 2, circular=True) * (1 + 0.25 * periodic_random(seconds, 4, rng))
    out = 0.55 * hiss / np.max(np.abs(hiss))
    whistle_hz = snap_to_loop(2350, seconds)
    wobble = 0.5 + 0.5 * periodic_random(seconds, 1.5, rng)
    out += 0.12 * np.sin(TAU * whistle_hz * t + 0.002 * np.cumsum(periodic_random(seconds, 3, rng))) * wobble
    for _ in range(int(9 * seconds)):
        length = rng.uniform(0.04, 0.09)
        lt = timeline(length)
        start_hz = rng.uniform(160, 320)
        bubble = np.sin(sweep_phase(start_hz * (1 + 1.4 * lt / length))) * np.sin(np.pi * lt / length) ** 2
        place(out, bubble, rng.uniform(0, seconds), rng.uniform(0.2, 0.45), wrap=True)
    return out


def nitro(rng):
    """The nitro boost: a jet's rushing air over a turbine whine and a low roar."""
    seconds = 2.0
    t = timeline(seconds)
    n = len(t)
    air = peaks(noise(n, rng), [1300, 3800], [500, 1600], [1.0, 0.55], floor=0.08, circular=True)
    air = highpass(air, 250, 2, circular=True) * (1 + 0.15 * periodic_random(seconds, 8, rng))
    roar = lowpass(noise(n, rng), 160, 2, circular=True)
    whine_hz = snap_to_loop(2400, seconds)
    vibrato = 0.004 * np.cumsum(np.sin(TAU * snap_to_loop(5, seconds) * t)) / RATE * TAU * whine_hz
    whine = np.sin(TAU * whine_hz * t + vibrato) + 0.3 * np.sin(2 * (TAU * whine_hz * t + vibrato))
    return air / np.max(np.abs(air)) + 0.6 * roar / np.max(np.abs(roar)) + 0.12 * whine


# ------------------------------------------------------------------------------------------------------ car one-shots


def steam_outcome(rng):
    """The idle car runs out of stamina: a clunk, then a burst of steam that dies away."""
    seconds = 1.5
    t = timeline(seconds)
    n = len(t)
    out = np.zeros(n)
    clunk_t = timeline(0.09)
    clunk = sum(a * np.sin(TAU * f * clunk_t) * np.exp(-clunk_t / d)
                for f, a, d in [(170, 1.0, 0.03), (430, 0.6, 0.02), (980, 0.35, 0.012)])
    place(out, clunk, 0.0, 0.8)
    hiss = noise(n, rng)
    cutoff = 2500 + 8000 * np.exp(-t / 0.35)
    hiss = svf(highpass(hiss, 900), cutoff, 0.8)
    envelope = np.clip(t / 0.025, 0, 1) * np.exp(-np.maximum(t - 0.06, 0) / 0.38)
    envelope *= 1 + 0.25 * np.sin(TAU * 11 * t) * np.exp(-t / 0.3)  # The first spurts.
    out += 0.9 * hiss / np.max(np.abs(hiss)) * envelope
    return fade(out, 0.001, 0.08)


# ----------------------------------------------------------------------------------------------------------- UI


def _bell(hz, seconds, ratios, decays, gains):
    t = timeline(seconds)
    return sum(g * np.sin(TAU * hz * r * t) * np.exp(-t / d) for r, d, g in zip(ratios, decays, gains))


def click(rng, hz=2150):
    """The menu button: a short soft tick."""
    seconds = 0.045
    t = timeline(seconds)
    body = np.sin(TAU * hz * t) * np.exp(-t / 0.006) + 0.5 * np.sin(TAU * hz * 0.5 * t) * np.exp(-t / 0.009)
    tick = highpass(noise(len(t), rng), 3000) * np.exp(-t / 0.0007) * 0.6
    return fade(body + tick, 0.0003, 0.01)


def click_low(rng):
    return click(rng, 1880)


def purchase(rng):
    """Something bought: a quick "ka-ching" of a till's bell and tumbling coins."""
    seconds = 0.9
    out = silence(seconds)
    latch = bandpass(noise(frames(0.025), rng), 1200, 6000) * decay(0.025, 0.006)
    place(out, latch, 0.0, 0.7)
    place(out, _bell(1568, 0.8, [1, 2.0, 2.76, 5.4], [0.35, 0.2, 0.12, 0.05], [1, 0.5, 0.35, 0.15]), 0.05, 0.7)
    place(out, _bell(2093, 0.75, [1, 2.0, 2.76, 5.4], [0.4, 0.22, 0.12, 0.05], [1, 0.45, 0.3, 0.12]), 0.1, 0.8)
    for _ in range(7):
        hz = rng.uniform(3500, 6500)
        place(out, _bell(hz, 0.06, [1, 1.5], [0.012, 0.008], [1, 0.4]), rng.uniform(0.12, 0.38), rng.uniform(0.1, 0.25))
    return fade(out, 0.0005, 0.1)


def detail_change(rng):
    """A part fitted: three ratchet clicks of a wrench, then a rising shine."""
    seconds = 0.95
    out = silence(seconds)
    for i, at in enumerate([0.0, 0.07, 0.14]):
        length = 0.03
        tick = bandpass(noise(frames(length), rng), 2000, 7000) * decay(length, 0.004)
        knock = np.sin(TAU * 950 * timeline(length)) * decay(length, 0.006)
        place(out, 0.8 * tick / np.max(np.abs(tick)) + 0.4 * knock, at, 0.6 + 0.1 * i)
    rise_t = timeline(0.7)
    glide = np.interp(rise_t, [0, 0.12, 0.7], [880, 1320, 1320])
    chime = np.zeros(len(rise_t))
    for detune in (-0.004, 0.0, 0.005):
        phase = sweep_phase(glide * (1 + detune))
        chime += np.sin(phase) + 0.3 * np.sin(2 * phase) + 0.12 * np.sin(3 * phase)
    chime *= adsr(0.7, 0.015, 0.2, 0.45, 0.45)
    place(out, chime / np.max(np.abs(chime)), 0.2, 0.9)
    return fade(out, 0.0005, 0.05)


def notification(rng):
    """A tutorial hint or a notice: a soft two-note marimba, rising."""
    seconds = 0.9
    out = silence(seconds)
    for at, hz in [(0.0, 587.3), (0.15, 880.0)]:
        note = _bell(hz, 0.7, [1, 3.93, 9.2], [0.22, 0.04, 0.012], [1, 0.35, 0.12])
        place(out, note, at, 1.0)
    return fade(out, 0.0005, 0.08)


# -------------------------------------------------------------------------------------------------------- income


def income_base(rng):
    """Distance income paid: one small coin, bright and short, quiet enough to repeat often."""
    seconds = 0.16
    note = _bell(3520, seconds, [1, 1.52, 2.4], [0.035, 0.02, 0.01], [1, 0.45, 0.2])
    body = np.sin(TAU * 1760 * timeline(seconds)) * decay(seconds, 0.015) * 0.25
    return fade(note + body, 0.0005, 0.03)


def income_overtake(rng):
    """Overtake income: two coins, the second higher, with a glint."""
    seconds = 0.34
    out = silence(seconds)
    place(out, _bell(2637, 0.25, [1, 1.5, 2.7], [0.05, 0.03, 0.015], [1, 0.4, 0.2]), 0.0, 0.8)
    place(out, _bell(3951, 0.26, [1, 1.5, 2.7], [0.07, 0.035, 0.015], [1, 0.4, 0.2]), 0.075, 1.0)
    glint = highpass(noise(frames(0.12), rng), 7000) * np.sin(np.pi * timeline(0.12) / 0.12) ** 2
    place(out, glint, 0.08, 0.12)
    return fade(out, 0.0005, 0.04)


# --------------------------------------------------------------------------------------------------------- chests


def _pluck(hz, seconds, rng, brightness=0.5):
    """A harp-like string: harmonics that die faster the higher they are."""
    t = timeline(seconds)
    out = np.zeros(len(t))
    for k in range(1, 9):
        if hz * k > 16000:
            break
        out += (brightness**(k - 1)) * np.sin(TAU * hz * k * t + rng.uniform(0, TAU)) * np.exp(-t * (2.5 + 3.0 * k))
    return out * np.clip(t / 0.002, 0, 1)


def chest_appear(rng):
    """A chest is offered: a rush of air rising into a harp run and sparkles."""
    seconds = 1.3
    t = timeline(seconds)
    out = silence(seconds)
    whoosh_t = timeline(0.45)
    whoosh = svf(noise(len(whoosh_t), rng), 500 + 7000 * (whoosh_t / 0.45) ** 2, 2.0, "band")
    place(out, whoosh / np.max(np.abs(whoosh)) * np.sin(np.pi * whoosh_t / 0.45) ** 2, 0.0, 0.35)
    for i, hz in enumerate([1046.5, 1318.5, 1568.0, 2093.0, 2637.0]):
        place(out, _pluck(hz, 0.9, rng, 0.45), 0.18 + 0.07 * i, 0.6)
    for _ in range(22):
        hz = rng.uniform(5000, 9500)
        place(out, _bell(hz, 0.08, [1], [0.015], [1]), rng.uniform(0.3, 1.0), rng.uniform(0.05, 0.18))
    out *= np.clip((seconds - t) / 0.2, 0, 1)
    return fade(out, 0.002, 0.05)


def chest_open(rng):
    """The lid flies open: a wooden knock, then a bright chord that swells and rings."""
    seconds = 1.6
    t = timeline(seconds)
    out = silence(seconds)
    knock_t = timeline(0.16)
    knock = sum(a * np.sin(TAU * f * knock_t) * np.exp(-knock_t / d) for f, a, d in
                [(115, 1.0, 0.05), (245, 0.7, 0.035), (530, 0.4, 0.02), (1210, 0.2, 0.01)])
    knock += 0.4 * bandpass(noise(len(knock_t), rng), 800, 5000) * np.exp(-knock_t / 0.006)
    place(out, knock, 0.0, 0.9)
    chord_t = timeline(1.45)
    chord = np.zeros(len(chord_t))
    for hz in [523.3, 659.3, 784.0, 1046.5]:
        for detune in (-0.003, 0.003):
            f = hz * (1 + detune)
            chord += np.sin(TAU * f * chord_t) + 0.25 * np.sin(TAU * 2 * f * chord_t) + 0.1 * np.sin(TAU * 3 * f * chord_t)
    chord *= np.clip(chord_t / 0.08, 0, 1) * np.exp(-chord_t / 0.5)
    place(out, chord / np.max(np.abs(chord)), 0.1, 0.75)
    shimmer = highpass(noise(len(chord_t), rng), 6000) * np.exp(-chord_t / 0.3) * (1 + np.sin(TAU * 14 * chord_t)) / 2
    place(out, shimmer, 0.1, 0.08)
    out *= np.clip((seconds - t) / 0.15, 0, 1)
    return fade(out, 0.0005, 0.05)


def card_appear(rng):
    """A reward card pops in: a quick upward swish and a pop."""
    seconds = 0.28
    out = silence(seconds)
    swish_t = timeline(0.13)
    swish = svf(noise(len(swish_t), rng), 900 * (7 ** (swish_t / 0.13)), 1.5, "band")
    place(out, swish / np.max(np.abs(swish)) * np.sin(np.pi * swish_t / 0.13), 0.0, 0.4)
    pop_t = timeline(0.12)
    pop = np.sin(sweep_phase(1500 * np.exp(-pop_t / 0.03) + 520)) * np.exp(-pop_t / 0.035)
    place(out, pop, 0.1, 0.9)
    return fade(out, 0.001, 0.03)


# ---------------------------------------------------------------------------------------------------------- races


def _soft_square(hz, seconds):
    return additive(TAU * hz * timeline(seconds), square_amplitudes(band_limited(9, hz)))


def countdown(rng):
    """Three, two, one: a short beep."""
    seconds = 0.24
    tone = _soft_square(880, seconds) * adsr(seconds, 0.004, 0.05, 0.8, 0.06)
    return fade(lowpass(tone, 5000), 0.0005, 0.01)


def countdown_go(rng):
    """Go: an octave higher, a fifth on top, held longer."""
    seconds = 0.62
    tone = _soft_square(1760, seconds) + 0.5 * _soft_square(2637, seconds) + 0.35 * np.sin(TAU * 880 * timeline(seconds))
    tone *= adsr(seconds, 0.004, 0.1, 0.7, 0.3)
    return fade(lowpass(tone, 7000), 0.0005, 0.02)


def checkpoint(rng):
    """A checkpoint passed: a quick bright run of three notes."""
    seconds = 0.55
    out = silence(seconds)
    for i, hz in enumerate([784.0, 1174.7, 1568.0]):
        length = 0.3 if i == 2 else 0.14
        tri = additive(TAU * hz * timeline(length), [((-1) ** ((k - 1) // 2)) / k**2 if k % 2 else 0 for k in
                                                      range(1, band_limited(15, hz) + 1)])
        place(out, tri * adsr(length, 0.003, 0.04, 0.6, length * 0.6), 0.065 * i, 0.8)
    air_t = timeline(0.3)
    air = svf(noise(len(air_t), rng), 2000 + 4000 * air_t / 0.3, 1.0, "band") * np.sin(np.pi * air_t / 0.3) ** 2
    place(out, air / np.max(np.abs(air)), 0.0, 0.12)
    return fade(out, 0.0005, 0.04)


def _brass(hz, seconds, rng, vibrato=0.0):
    """A synth horn: a sawtooth whose tone opens as the note starts."""
    t = timeline(seconds)
    wobble = 1 + vibrato * np.sin(TAU * 5.5 * t) * np.clip((t - 0.15) / 0.2, 0, 1)
    phase = sweep_phase(hz * wobble)
    count = band_limited(30, hz * (1 + vibrato))
    tone = sum((1 / k) * np.sin(k * phase + rng.uniform(0, 0.3)) * np.exp(-k * 0.22 * (1 - np.clip(t / 0.06, 0, 1)))
               for k in range(1, count + 1))
    return lowpass(tone, 3200, 1)


def race_win(rng):
    """A race won: a brassy "ta-ta-ta-taaa" onto a held major chord and a cymbal."""
    seconds = 2.3
    t = timeline(seconds)
    out = silence(seconds)
    for i, hz in enumerate([392.0, 523.3, 659.3]):
        place(out, _brass(hz, 0.13, rng) * adsr(0.13, 0.01, 0.03, 0.8, 0.04), 0.12 * i, 0.6)
    for hz in [261.6, 329.6, 392.0, 523.3, 784.0]:
        place(out, _brass(hz, 1.9, rng, 0.006) * adsr(1.9, 0.02, 0.3, 0.7, 0.9), 0.36, 0.35)
    cymbal = highpass(noise(frames(1.9), rng), 5000) * np.exp(-timeline(1.9) / 0.6)
    place(out, cymbal, 0.36, 0.18)
    out *= np.clip((seconds - t) / 0.1, 0, 1)
    return fade(out, 0.001, 0.05)


def race_lose(rng):
    """A race lost: a muted horn sliding down, "wah wah wah waaah"."""
    seconds = 1.9
    out = silence(seconds)
    notes = [(0.0, 392.0, 0.3), (0.32, 370.0, 0.3), (0.64, 349.2, 0.3), (0.96, 329.6, 0.9)]
    for i, (at, hz, length) in enumerate(notes):
        lt = timeline(length)
        bend = 1 - (0.06 * np.clip((lt - 0.35) / 0.5, 0, 1) if i == 3 else 0)
        vibrato = 1 + (0.012 * np.sin(TAU * 6 * lt) * np.clip((lt - 0.2) / 0.2, 0, 1) if i == 3 else 0)
        phase = sweep_phase(np.full(len(lt), hz) * bend * vibrato)
        tone = additive(phase, saw_amplitudes(band_limited(24, hz)))
        # A mute opening and closing: the "wah".
        wah = 500 + 1300 * np.sin(np.pi * np.clip(lt / min(length, 0.3), 0, 1)) ** 2
        if i == 3:
            wah = 500 + 1300 * np.sin(np.pi * np.clip(lt / 0.3, 0, 0.5)) ** 2 * np.exp(-np.maximum(lt - 0.15, 0) / 0.5)
        tone = svf(tone, wah, 2.5, "low")
        place(out, tone * adsr(length, 0.02, 0.05, 0.85, min(0.12, length * 0.4)), at, 0.7)
    return fade(out, 0.001, 0.05)


def _metal(x, modes, q):
    return peaks(x, modes, [m / q for m in modes], [1.0] * len(modes), floor=0.03)


def side_hit(rng, modes=(1320, 2710, 3930, 5280)):
    """A scrape along the side: metal grinding over a light thud."""
    seconds = 0.6
    t = timeline(seconds)
    grains = np.abs(noise(len(t), rng)) ** 3
    grains = lowpass(grains, 60, 1)
    scrape = _metal(noise(len(t), rng), list(modes), 35) * (0.3 + grains / np.max(grains))
    scrape *= np.clip(t / 0.01, 0, 1) * np.exp(-t / 0.16)
    thud_t = timeline(0.12)
    thud = np.sin(sweep_phase(np.interp(thud_t, [0, 0.12], [140, 70]))) * np.exp(-thud_t / 0.03)
    out = scrape / np.max(np.abs(scrape))
    place(out, thud, 0.0, 0.7)
    return fade(out, 0.0005, 0.06)


def side_hit_b(rng):
    return side_hit(rng, (1090, 2330, 3610, 4770))


def front_hit(rng, low=110, clank=(700, 1650, 2900)):
    """A head-on knock: a heavy thump, a crunch of panels and a clank."""
    seconds = 0.75
    t = timeline(seconds)
    thump = np.sin(sweep_phase(low * 0.4 + low * 0.6 * np.exp(-t / 0.08))) * np.exp(-t / 0.13)
    crunch = bandpass(noise(len(t), rng), 200, 3500) * np.exp(-t / 0.07) * (1 + np.abs(noise(len(t), rng))) / 2
    clang = _metal(noise(len(t), rng), list(clank), 60) * np.exp(-t / 0.18)
    out = thump + 0.7 * crunch / np.max(np.abs(crunch)) + 0.35 * clang / np.max(np.abs(clang))
    return fade(out, 0.0005, 0.08)


def front_hit_b(rng):
    return front_hit(rng, 95, (820, 1480, 3300))


def crash(rng):
    """The car wrecked: a boom and a crunch, glass bursting, then debris settling."""
    seconds = 2.4
    t = timeline(seconds)
    out = silence(seconds)
    boom = np.sin(sweep_phase(35 + 55 * np.exp(-t / 0.12))) * np.exp(-t / 0.28)
    out += boom
    crunch = bandpass(noise(len(t), rng), 150, 4500) * np.exp(-t / 0.18)
    crunch *= 1 + 0.6 * lowpass(np.abs(noise(len(t), rng)), 40, 1)
    out += 0.8 * crunch / np.max(np.abs(crunch))
    for _ in range(140):
        at = 0.03 + rng.exponential(0.18)
        if at > 1.4:
            continue
        hz = rng.uniform(2800, 10500)
        length = rng.uniform(0.01, 0.06)
        shard = _bell(hz, length, [1, 1.41], [length / 4, length / 6], [1, 0.5])
        place(out, shard, at, rng.uniform(0.05, 0.25) * np.exp(-at / 0.5))
    for _ in range(12):
        at = rng.uniform(0.35, 1.8)
        length = 0.08
        bit = _metal(noise(frames(length), rng), [rng.uniform(600, 2500), rng.uniform(2500, 5000)], 40)
        bit *= decay(length, 0.02)
        place(out, bit / np.max(np.abs(bit)), at, rng.uniform(0.08, 0.25) * np.exp(-(at - 0.35) / 0.8))
    out *= np.clip((seconds - t) / 0.3, 0, 1)
    return fade(out, 0.0005, 0.05)


# ---------------------------------------------------------------------------------------------------------- horns


def _horn(rng, tones, pattern):
    """A car horn: two reedy tones through the horn's bell; `pattern` is (start, length) pairs in seconds."""
    seconds = max(a + b for a, b in pattern) + 0.03
    out = silence(seconds)
    for at, length in pattern:
        lt = timeline(length)
        note = np.zeros(len(lt))
        for hz in tones:
            scoop = 1 - 0.02 * np.exp(-lt / 0.02)
            note += additive(sweep_phase(hz * scoop), saw_amplitudes(band_limited(30, hz), 0.8))
        note = peaks(note, [1150, 2500, 3600], [250, 450, 600], [1.0, 0.7, 0.3], floor=0.15)
        place(out, note * adsr(length, 0.012, 0.03, 0.9, 0.025), at, 1.0)
    return fade(lowpass(out, 6000), 0.001, 0.01)


def horn_a(rng):
    return _horn(rng, [440, 554], [(0.0, 0.13), (0.2, 0.32)])


def horn_b(rng):
    return _horn(rng, [392, 494], [(0.0, 0.55)])


def horn_c(rng):
    return _horn(rng, [587, 740], [(0.0, 0.1), (0.15, 0.1)])
