#!/usr/bin/env python3
"""Renders the music and the effects into assets/sounds, then measures the Ogg files it wrote.

    tools/sound/build.py                everything
    tools/sound/build.py BGM Skill/Bee  the sounds whose paths start so

The Ogg files are committed, so only those who change a sound need:

    apt install abcmidi fluidsynth fluid-soundfont-gm sox vorbis-tools
"""

import array
import concurrent.futures
import math
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from effects import FREQUENT, JINGLES, RECIPES
from synth import RATE

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "sounds"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
MUSIC = {f"BGM/{score.stem}": score for score in sorted((HERE / "music").glob("*.abc"))}

# Decibels below full scale. Music is measured over its whole length, an effect over its loudest tenth of a second.
MUSIC_LOUDNESS = -23
EFFECT_LOUDNESS = -18
FREQUENT_LOUDNESS = -22
PEAK_CEILING = -2  # leaves room for the encoder's overshoot
LOUDNESS_TOLERANCE = 2
EAR_WEIGHTING = ["highpass", "60", "treble", "+4", "1500"]
AUDIBLE_STEP = 0.01  # a jump from or to silence above this share of full scale is heard as a click
SILENCE = 0.002
EDGE_FADE = 0.002  # seconds


def call(*command, data=None):
    return subprocess.run([str(word) for word in command], input=data, capture_output=True, check=True)


def raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def decode(file, channels):
    return array.array("f", call("sox", file, *raw(channels)).stdout)


def peak(samples):
    return 20 * math.log10(max(map(abs, samples)))


def amplified(samples, decibels):
    gain = 10 ** (decibels / 20)
    return array.array("f", (s * gain for s in samples))


def loudness(samples, channels, is_music):
    # Padded, so that a sound shorter than the window is measured too.
    padding = [] if is_music else ["pad", 0.5, 0.5]
    report = call("sox", *raw(channels), "-n", "gain", -12, *EAR_WEIGHTING, *padding, "stats", "-w", 0.1,
                  data=samples.tobytes()).stderr.decode()
    return float(re.search(r"RMS lev dB +(\S+)" if is_music else r"RMS Pk dB +(\S+)", report)[1]) + 12


def perform(score, tune, channels):
    """Plays a tune of an ABC file, and lets its last notes ring out."""
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "tune.mid"), Path(folder, "tune.wav")
        remarks = call("abc2midi", score, tune, "-o", midi).stdout.decode()
        if re.search("Error|Warning", remarks):
            sys.exit(f"{score}:\n{remarks}")
        call("fluidsynth", "-ni", "-g", 0.3, "-r", RATE, "-O", "float", "-o", "synth.reverb.room-size=0.6", "-F", wave,
             SOUND_FONT, midi)
        return decode(wave, channels)


def loop_seconds(score):
    """The written length of a piece: the bars of its first voice, in the order of its parts."""
    text = score.read_text()
    field = lambda pattern: re.search(pattern, text, re.MULTILINE)
    bars = sum(field(rf"^P:{part}\nV:1\n(.*)")[1].count("|") for part in field(r"^P:(\w+)")[1])
    beats, beat_unit = map(int, field(r"^M:(\d+)/(\d+)").groups())
    pulse, pulse_unit, per_minute = map(int, field(r"^Q:(\d+)/(\d+)=(\d+)").groups())
    return bars * beats / beat_unit / (pulse / pulse_unit) * 60 / per_minute


def looped(score):
    """What rings on after the last bar is laid over the first, so the end runs into the start."""
    samples = perform(score, 1, 2)
    length = round(loop_seconds(score) * RATE) * 2
    tail = samples[length:]
    for i, sample in enumerate(tail):
        samples[i] += sample * (1 - (i / len(tail)) ** 4)
    return samples[:length]


def trimmed(samples):
    """Drops the silence at the end and eases both edges to zero."""
    floor = max(map(abs, samples)) * SILENCE
    samples = samples[: max(i for i, s in enumerate(samples) if abs(s) > floor)]
    fade = round(EDGE_FADE * RATE)
    for i in range(fade):
        samples[i] *= i / fade
        samples[-1 - i] *= i / fade
    # The lead-in takes the encoder's pre-echo of a sharp attack.
    return array.array("f", [0] * 2 * fade) + samples


def render(path):
    if path in MUSIC:
        return looped(MUSIC[path])
    if path in JINGLES:
        return trimmed(perform(HERE / "jingles.abc", JINGLES[path], 1))
    return trimmed(array.array("f", RECIPES[path]().samples))


def seam(samples):
    """The step from a stereo loop's end to its start, over the largest step of the 5 ms on either side."""
    reach = RATE // 200
    ratios = []
    for channel in samples[0::2], samples[1::2]:
        steps = [abs(channel[i] - channel[i - 1]) for i in range(-reach, reach) if i != 0]
        ratios.append(abs(channel[0] - channel[-1]) / max(steps))
    return max(ratios)


def build(path):
    """Writes one sound. Returns its line of the report and whether it passed."""
    is_music = path in MUSIC
    channels = 2 if is_music else 1
    target = MUSIC_LOUDNESS if is_music else FREQUENT_LOUDNESS if path in FREQUENT else EFFECT_LOUDNESS
    samples = render(path)
    samples = amplified(samples, PEAK_CEILING - peak(samples))
    samples = amplified(samples, min(0, target - loudness(samples, channels, is_music)))

    file = OUTPUT / f"{path}.ogg"
    file.parent.mkdir(parents=True, exist_ok=True)
    wave = call("sox", "-R", *raw(channels), "-b", 24, "-t", "wav", "-", data=samples.tobytes()).stdout
    call("oggenc", "--quiet", "--ignorelength", "--quality", 4, "--serial", 1, "--output", file, "-", data=wave)

    heard = decode(file, channels)
    level, top = loudness(heard, channels, is_music), peak(heard)
    edge = seam(heard) if is_music else max(abs(heard[0]), abs(heard[-1])) / AUDIBLE_STEP
    passed = top < -1 and abs(level - target) <= LOUDNESS_TOLERANCE and edge <= 1
    line = f"{path:28}{len(heard) / channels / RATE:8.2f}{top:8.1f}{level:10.1f}{edge:8.2f}"
    return line + ("" if passed else "  FAILED"), passed


def main():
    paths = [path for path in [*MUSIC, *JINGLES, *RECIPES] if path.startswith(tuple(sys.argv[1:]) or "")]
    if not paths:
        sys.exit(f"No sound's path starts with {' or '.join(sys.argv[1:])}.")
    with concurrent.futures.ProcessPoolExecutor() as pool:
        lines, passes = zip(*pool.map(build, paths))
    print(f"{'':28}{'seconds':>8}{'peak':>8}{'loudness':>10}{'click':>8}  (a click above 1 can be heard)", *lines, sep="\n")
    sys.exit(0 if all(passes) else 1)


if __name__ == "__main__":
    main()
