"""A small synthesiser for the effect recipes. Times are in seconds and pitches in hertz."""

import itertools
import math
import random

RATE = 44100
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


class Sound:
    """Mono samples. `a + b` plays both at once and `a * 0.5` is half as strong."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __add__(self, other):
        return Sound(a + b for a, b in itertools.zip_longest(self.samples, other.samples, fillvalue=0))

    def __mul__(self, gain):
        return Sound(s * gain for s in self.samples)

    def at(self, delay):
        return Sound([0] * round(delay * RATE) + self.samples)

    def echo(self, gap, feedback, repeats=3):
        return sum(((self * feedback**i).at(gap * i) for i in range(1, repeats + 1)), self)

    def drive(self, amount):
        """Saturates, which adds the overtones that let a low sound be heard on a phone."""
        return Sound(math.tanh(s * amount) for s in self.samples)

    def flutter(self, rate, depth=1):
        return Sound(s * (1 - depth * math.sin(math.pi * rate * i / RATE) ** 2) for i, s in enumerate(self.samples))

    def normalised(self):
        return self * (1 / max(map(abs, self.samples)))


def hertz(note):
    """The pitch of a note such as "C5" or "F#6"."""
    return 440 * 2 ** (int(note[-1]) - 4 + (SEMITONES[note[0]] + note.count("#")) / 12)


def _glide(length, start, end, attack, fall):
    """Yields each sample's time, pitch and level. The level rises for `attack`, then falls to exactly 0."""
    for i in range(round(length * RATE)):
        time = i / RATE
        level = time / attack if time < attack else ((length - time) / (length - attack)) ** fall
        yield time, start * ((end or start) / start) ** (time / length), level


def _voice(overtones):
    def play(length, start, end=None, attack=0.003, fall=2, vibrato=(0, 0)):
        """A note that glides from `start` to `end`; `vibrato` is (rate, share of the pitch)."""
        samples, phase = [], 0
        for time, pitch, level in _glide(length, start, end, attack, fall):
            phase += math.tau * pitch * (1 + vibrato[1] * math.sin(math.tau * vibrato[0] * time)) / RATE
            samples.append(level * sum(g * math.sin(phase * n) for n, g in overtones if pitch * n < RATE / 3))
        return Sound(samples).normalised()

    return play


sine = _voice([(1, 1)])
flute = _voice([(1, 1), (2, 0.25), (3, 0.12)])
square = _voice([(n, 1 / n) for n in range(1, 12, 2)])
saw = _voice([(n, 1 / n) for n in range(1, 17)])


def noise(length, start, end=None, attack=0.003, fall=2, sharpness=1.5):
    """Noise through a band-pass filter whose centre glides from `start` to `end`."""
    dice = random.Random(f"{length} {start} {end}")
    samples, band, low = [], 0, 0
    for _, pitch, level in _glide(length, start, end, attack, fall):
        g = math.tan(math.pi * pitch / RATE)
        out = (band + g * (dice.uniform(-1, 1) - low)) / (1 + g * (g + 1 / sharpness))
        band, low = 2 * out - band, low + 2 * g * out
        samples.append(out * level / math.sqrt(pitch))
    return Sound(samples).normalised()


def _struck(partials):
    def play(length, pitch):
        """Higher partials die sooner, as they do in a struck body."""
        audible = [(ratio, gain) for ratio, gain in partials if pitch * ratio < RATE / 3]
        tones = (sine(length / ratio**0.6, pitch * ratio, attack=0.001, fall=4) * gain for ratio, gain in audible)
        return sum(tones, Sound()).normalised()

    return play


chime = _struck([(1, 1), (2, 0.35), (3, 0.12), (4.2, 0.08)])
glass = _struck([(1, 1), (2.32, 0.6), (4.25, 0.3)])
metal = _struck([(1, 1), (1.48, 0.8), (2.11, 0.6), (2.76, 0.5), (3.9, 0.3)])
wood = _struck([(1, 1), (2.6, 0.4), (3.9, 0.3)])


def run(instrument, notes, gap, length):
    """Plays the notes, given as "C5 E5 G5", `gap` apart."""
    return sum((instrument(length, hertz(note)).at(gap * i) for i, note in enumerate(notes.split())), Sound())


def scatter(instrument, count, span, low, high, length=0.12):
    """Grains at random times and pitches, dying away: shards, sparks or bubbles."""
    dice = random.Random(f"{count} {span} {low}")
    times = [span * (i + dice.random()) / count for i in range(count)]
    grains = ((instrument(length, dice.uniform(low, high)) * (1 - 0.7 * t / span)).at(t) for t in times)
    return sum(grains, Sound()).normalised()


def bubble(length, pitch):
    return sine(length, pitch, pitch * 2.2)


def whoosh(length, start, end):
    return noise(length, start, end, attack=length * 0.35, sharpness=2.5)


def thump(length, pitch):
    return sine(length, pitch, pitch / 3).drive(2)


def blast(length, pitch):
    """An explosion; the lower the pitch, the larger it sounds."""
    return (thump(length * 0.7, pitch) + noise(length, pitch * 14, pitch, fall=3, sharpness=0.7) * 1.4).drive(1.5)
