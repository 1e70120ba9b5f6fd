"""Makes mono 16-bit samples out of notes, noise and hummed syllables."""

import array
import functools
import math
import random
from operator import add

from ..recipe import recipe

RATE = 24000

# Attack and release in seconds, then the partials as (frequency ratio, level, decay per second).
INSTRUMENTS = {
    "piano": (0.004, 0.9, [(1, 1, 1.5), (2.001, 0.42, 2.4), (3.003, 0.16, 3.6), (4.006, 0.07, 5)]),
    "musicbox": (0.002, 1.2, [(1, 1, 2.2), (2, 0.14, 3.5), (4.02, 0.2, 9)]),
    "guitar": (0.003, 0.35, [(1, 1, 3), (2, 0.55, 5), (3, 0.3, 8), (4, 0.14, 12)]),
    "marimba": (0.002, 0.3, [(1, 1, 7), (3.98, 0.3, 24)]),
    "flute": (0.06, 0.16, [(1, 1, 0.25), (2, 0.2, 0.4), (3, 0.07, 0.6)]),
    "strings": (0.6, 0.8, [(0.998, 0.6, 0.1), (1.002, 0.6, 0.1), (2.003, 0.25, 0.2)]),
    "bell": (0.001, 1.4, [(1, 1, 2.6), (2.76, 0.4, 4.5), (5.4, 0.16, 8)]),
    "horn": (0.12, 0.5, [(1, 1, 0.1), (2, 0.7, 0.1), (3, 0.5, 0.1), (4, 0.3, 0.1), (5, 0.15, 0.1)]),
    "drum": (0.003, 0.1, [(1, 1, 20), (1.6, 0.5, 32), (2.3, 0.3, 45)]),
}
VOWELS = [(730, 1090), (530, 1700), (320, 2100), (500, 850), (330, 800)]


@recipe
def perform(notes, loop_seconds):
    dice = random.Random(0)
    sounds = [
        (int(start * RATE), _tone(name, pitch, round(length, 3)), volume)
        for start, length, name, pitch, volume in notes
    ]
    tail = RATE * 2 if loop_seconds else RATE // 5
    track = [0.0] * (max(start + len(tone) for start, tone, _ in sounds) + tail)
    for start, tone, volume in sounds:
        _mix(track, tone, start, volume * dice.uniform(0.85, 1))
    track = _reverberated(track)
    return _pcm(_looped(track, int(loop_seconds * RATE)), 0.55) if loop_seconds else _pcm(_trimmed(track), 0.5)


@recipe
def noise(kind):
    seconds, brightness, loudness = NOISES[kind]
    dice, level, track = random.Random(kind), 0.0, []
    for index in range(int(seconds * RATE)):
        t = index / RATE
        level += (dice.uniform(-1, 1) - level) * brightness(t)
        track.append(level * loudness(t))
    return _pcm(track, 0.35)


NOISES = {  # seconds, then filter opening and loudness over time; the long ones loop
    "waves": (
        6,
        lambda t: 0.03 + 0.16 * math.sin(math.pi * t / 6) ** 4,
        lambda t: 0.3 + math.sin(math.pi * t / 6) ** 2,
    ),
    "rain": (3, lambda t: 0.55, lambda t: 1),
    "wind": (4, lambda t: 0.02 + 0.03 * math.sin(math.pi * t / 2) ** 2, lambda t: 0.4 + math.sin(math.pi * t / 4) ** 2),
    "paper": (0.5, lambda t: 0.8, lambda t: math.sin(math.tau * t) * abs(math.sin(t * 23)) ** 3),
    "firework": (
        2,
        lambda t: 0.03 + 0.3 * (t > 0.5),
        lambda t: math.exp(-4 * t) + 0.12 * (t > 0.5) * (2 - t) * math.sin(t * t * 47) ** 20,
    ),
}


@recipe
def speech(pitch, syllables):
    """A few soft wordless syllables that stand in for a spoken line."""
    dice, track, phase = random.Random(f"{pitch} {syllables}"), [], 0.0
    for index in range(syllables):
        count = int(RATE * (0.34 if index == syllables - 1 else dice.uniform(0.13, 0.2)))
        start = pitch * dice.uniform(0.95, 1.22) * (1 - 0.12 * index / syllables)
        glide, formants = dice.uniform(-0.16, 0.1), dice.choice(VOWELS)
        levels = [
            sum(1 / (1 + ((start * n - formant) / 130) ** 2) for formant in formants) / n + (n == 1) * 0.6
            for n in range(1, 13)
        ]
        for sample in range(count):
            t = sample / count
            phase += math.tau * start * (1 + glide * t) / RATE
            track.append(
                math.sin(math.pi * t) ** 0.7 * sum(level * math.sin(phase * n) for n, level in enumerate(levels, 1))
            )
    return _pcm(track, 0.3)


@functools.cache
def _tone(instrument, pitch, seconds):
    attack, release, partials = INSTRUMENTS[instrument]
    frequency = 440 * 2 ** ((pitch - 69) / 12)
    times = [index / RATE for index in range(int((seconds + release) * RATE))]
    tone = [0.0] * len(times)
    for ratio, level, decay in partials:
        if frequency * ratio < RATE * 0.45:
            speed = math.tau * frequency * ratio
            _mix(tone, [math.sin(speed * t) * math.exp(-decay * t) for t in times], 0, level)
    return [value * min(t / attack, 1, (seconds + release - t) / release) for value, t in zip(tone, times)]


def _mix(track, sound, start, volume):
    end = start + len(sound)
    track[start:end] = [old + new * volume for old, new in zip(track[start:end], sound)]


def _reverberated(dry):
    result = list(dry)
    for seconds in (0.067, 0.089, 0.113, 0.151):
        delay = int(seconds * RATE)
        echo = [0.0] * delay
        for start in range(0, len(dry), delay):
            echo += [(a + b) * 0.6 for a, b in zip(dry[start : start + delay], echo[start : start + delay])]
        _mix(result, echo, 0, 0.16)
    return result


def _looped(track, length):
    """Folds what rings past the end back onto the start, so that the loop has no seam."""
    track += [0.0] * (2 * length - len(track))
    return list(map(add, track[:length], track[length:]))


def _trimmed(track):
    floor = max(map(abs, track)) * 0.004
    end = max(index for index, value in enumerate(track) if abs(value) > floor)
    return [value * min(1, (end - index) / 600) for index, value in enumerate(track[:end])]


def _pcm(track, peak):
    gain = peak * 32767 / max(map(abs, track))
    return array.array("h", (int(value * gain) for value in track)).tobytes()
