#!/usr/bin/python3
"""Makes every sample of assets/sounds/ and checks it: peak below -1 dBFS after encoding, loops that join without a
step, one-shots that start and end at rest. Prints peak and RMS of each file and the total size.

    tools/art/sounds/build.py               # all of them
    tools/art/sounds/build.py car/engine    # only those whose name starts so
    tools/art/sounds/build.py --pictures    # also spectrograms, next to the WAVs in the work folder

The WAVs stay in the work folder (--work, /tmp/milepost-sounds by default) for listening and looking at.
"""

import argparse
import pathlib
import subprocess
import sys
import zlib

import numpy as np

import effects
import music
from synth import RATE, db, encode_ogg, fade, normalise, read_audio, seam_report, sox_stat, trim_tail, write_wav

ROOT = pathlib.Path(__file__).resolve().parents[3]
OUT = ROOT / "assets" / "sounds"

SHOT, LOOP, MUSIC = "shot", "loop", "music"  # A music loop keeps its first beat where it is.

# The file below assets/sounds/ (without .ogg): the function that makes it, and its kind.
SOUNDS = {
    "car/engine": (effects.engine_player, LOOP),
    "car/bark": (effects.bark_player, LOOP),
    "car/fire": (effects.fire, LOOP),
    "car/overheat": (effects.overheat, LOOP),
    "car/nitro": (effects.nitro, LOOP),
    "car/steam": (effects.steam_outcome, SHOT),
    "traffic/engine": (effects.engine_traffic, LOOP),
    "traffic/engine_heavy": (effects.engine_traffic_heavy, LOOP),
    "traffic/bark": (effects.bark_traffic, SHOT),
    "traffic/horn_a": (effects.horn_a, SHOT),
    "traffic/horn_b": (effects.horn_b, SHOT),
    "traffic/horn_c": (effects.horn_c, SHOT),
    "ui/click_a": (effects.click, SHOT),
    "ui/click_b": (effects.click_low, SHOT),
    "ui/purchase": (effects.purchase, SHOT),
    "ui/detail_change": (effects.detail_change, SHOT),
    "ui/notification": (effects.notification, SHOT),
    "income/base": (effects.income_base, SHOT),
    "income/overtake": (effects.income_overtake, SHOT),
    "chest/appear": (effects.chest_appear, SHOT),
    "chest/open": (effects.chest_open, SHOT),
    "chest/card": (effects.card_appear, SHOT),
    "race/countdown": (effects.countdown, SHOT),
    "race/go": (effects.countdown_go, SHOT),
    "race/checkpoint": (effects.checkpoint, SHOT),
    "race/win": (effects.race_win, SHOT),
    "race/lose": (effects.race_lose, SHOT),
    "race/side_hit_a": (effects.side_hit, SHOT),
    "race/side_hit_b": (effects.side_hit_b, SHOT),
    "race/front_hit_a": (effects.front_hit, SHOT),
    "race/front_hit_b": (effects.front_hit_b, SHOT),
    "race/crash": (effects.crash, SHOT),
    "music/theme": (music.build, MUSIC),
}

PEAK_LIMIT_DB = -1.0  # Of the decoded file.
PEAK_DB = {SHOT: -2.5, LOOP: -3.0, MUSIC: -3.0}  # Before encoding, which adds a little.
QUALITY = {SHOT: 4, LOOP: 4, MUSIC: 3}  # Vorbis quality: the music is long and plays quietly.
LEAD_FRAMES = 192  # 4 ms.
MUSIC_TURN_SECONDS = 0.004


def seed_of(name):
    return zlib.crc32(name.encode())


def start_at_rest(x, within=None):
    """Turns a loop so that it starts where every channel is nearest to zero and flattest, anywhere in it or only
    `within` seconds either side of its start: a loop that starts from its first sample cannot click, and turning a
    loop keeps its seam as it was."""
    level = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    slope = np.abs(np.diff(x, axis=0, append=x[:1]))
    slope = slope if slope.ndim == 1 else np.max(slope, axis=1)
    score = level + 4 * slope
    if within is not None:
        reach = int(within * RATE)
        score[reach:len(score) - reach] = np.inf
    return np.roll(x, -int(np.argmin(score)), axis=0)


def make(name, work, pictures):
    function, kind = SOUNDS[name]
    loops = kind != SHOT
    rng = np.random.default_rng(seed_of(name))
    x = function(rng)
    if loops:
        x = start_at_rest(x, MUSIC_TURN_SECONDS if kind == MUSIC else None)
    else:
        # A few milliseconds of silence ahead of the onset take the codec's smear of a sharp attack.
        x = np.concatenate([np.zeros(LEAD_FRAMES), fade(trim_tail(x), 0.001, 0.01)])
    x = normalise(x, PEAK_DB[kind])

    wav = work / f"{name}.wav"
    wav.parent.mkdir(parents=True, exist_ok=True)
    write_wav(wav, x)
    ogg = OUT / f"{name}.ogg"
    ogg.parent.mkdir(parents=True, exist_ok=True)
    encode_ogg(wav, ogg, QUALITY[kind])

    # Judge what the game will hear: the decoded file.
    decoded = read_audio(ogg)
    problems = []
    if decoded.shape[0] != x.shape[0]:
        problems.append(f"decoded to {decoded.shape[0]} frames, not {x.shape[0]}")
    peak = db(np.max(np.abs(decoded)))
    if peak >= PEAK_LIMIT_DB:
        problems.append(f"peak {peak:.2f} dBFS")
    seam = ""
    for channel in range(decoded.shape[1]):
        signal = decoded[:, channel]
        if loops:
            report = seam_report(signal)
            seam = f"seam {report['seam_step']:.4f} (p99 step {report['p99_step']:.4f})"
            if report["seam_step"] > max(2 * report["p99_step"], 0.01):
                problems.append("loop seam jumps: " + seam)
        else:
            ends = max(abs(signal[0]), abs(signal[-1]))
            seam = f"ends {ends:.4f}"
            if ends > 0.01:
                problems.append("does not start and end at rest: " + seam)
    stat = sox_stat(ogg)
    if pictures:
        subprocess.run(["sox", str(wav), "-n", "spectrogram", "-x", "800", "-y", "257", "-t", name, "-o",
                        str(work / f"{name}.png")], check=True)
    size = ogg.stat().st_size
    line = (f"{name:22} {x.shape[0] / RATE:6.2f} s  peak {peak:6.2f} dBFS  RMS {db(stat['RMS     amplitude']):6.1f} "
            f"dBFS  {size / 1024:6.1f} KiB  {seam}")
    return line, problems, size


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*")
    parser.add_argument("--work", type=pathlib.Path, default=pathlib.Path("/tmp/milepost-sounds"))
    parser.add_argument("--pictures", action="store_true")
    arguments = parser.parse_args()
    chosen = [n for n in SOUNDS if not arguments.names or any(n.startswith(p) for p in arguments.names)]
    total, failed = 0, False
    for name in chosen:
        line, problems, size = make(name, arguments.work, arguments.pictures)
        total += size
        print(line + ("" if not problems else "   <-- " + "; ".join(problems)))
        failed |= bool(problems)
    print(f"{len(chosen)} files, {total / 1024:.1f} KiB")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
