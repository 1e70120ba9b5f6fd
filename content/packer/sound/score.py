"""Reads note lists.

    piece NAME TEMPO [BEATS_PER_BAR]
    chords C G Am F                     one for each bar; a piece with chords loops, others play once
    figure INSTRUMENT VOLUME STEP 0 2 3+4 .     repeated in each bar: chord tones counted from the bass, "." rests
    play INSTRUMENT VOLUME E5:1.5 D5:.5 C5 -:2  notes and rests with their beats, which hold until changed

A `play` line for the same instrument goes on where the one before ended. "|" is ignored.
"""

import re
from dataclasses import dataclass, field

from ..recipe import ContentError

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_TONES = {"": (0, 7, 12, 16, 19, 24), "m": (0, 7, 12, 15, 19, 24), "7": (0, 7, 10, 16, 19, 22),
               "m7": (0, 7, 10, 15, 19, 22), "M7": (0, 7, 11, 16, 19, 23)}  # fmt: skip


@dataclass
class Piece:
    beat: float
    bar: int = 4
    chords: list = field(default_factory=list)
    notes: list = field(default_factory=list)  # (start, seconds, instrument, pitch, volume)
    positions: dict = field(default_factory=dict)

    @property
    def loop_seconds(self):
        return len(self.chords) * self.bar * self.beat

    def add_chords(self, *names):
        for name in names:
            root, quality = re.fullmatch(r"([A-G][#b]?)(.*)", name).groups()
            bass = 41 + (_pitch(root + "2") - 41) % 12
            self.chords.append([bass + tone for tone in CHORD_TONES[quality]])

    def add_figure(self, instrument, volume, step, *steps):
        length = float(step) * self.beat
        for bar, chord in enumerate(self.chords):
            for index, tones in enumerate(steps):
                start = bar * self.bar * self.beat + index * length
                for tone in tones.split("+") if tones != "." else ():
                    self.notes.append((start, length, instrument, chord[int(tone)], float(volume)))

    def add_play(self, instrument, volume, *notes):
        beats = 1.0
        for note in notes:
            name, _, length = note.partition(":")
            beats = float(length or beats)
            start = self.positions.get(instrument, 0.0)
            if name != "-":
                self.notes.append((start, beats * self.beat, instrument, _pitch(name), float(volume)))
            self.positions[instrument] = start + beats * self.beat


def read(path):
    pieces = {}
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        command, *words = text.replace("|", " ").split() or ["#"]
        try:
            if command == "piece":
                piece = pieces[words[0]] = Piece(60 / float(words[1]), *map(int, words[2:]))
            elif not command.startswith("#"):
                getattr(piece, f"add_{command}")(*words)
        except (AttributeError, IndexError, KeyError, ValueError) as error:
            raise ContentError(f"{path}:{number}: cannot read this line ({error})") from None
    return pieces


def _pitch(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]
