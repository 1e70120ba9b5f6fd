"""Cue sheets: an index and a bank of Ogg Vorbis streams."""

import json
import struct

from ..raster import FFMPEG
from ..recipe import recipe, run
from .synth import RATE

RAW_INPUT = ["-f", "s16le", "-ar", str(RATE), "-ac", "1", "-i"]


def sheet(name, cues):
    """The two files of a sheet, from {cue: samples}. Cues with the same samples share a stream."""
    distinct = {samples.key: samples for samples in cues.values()}
    streams = [_vorbis(samples) for samples in distinct.values()]
    numbers = {cue: list(distinct).index(samples.key) for cue, samples in cues.items()}
    return {f"{name}.acb": _index(numbers, streams), f"{name}.awb": _bank(streams)}


@recipe
def _vorbis(samples):
    return run([*FFMPEG, *RAW_INPUT, "-", "-c:a", "libvorbis", "-q:a", "2", "-bitexact", "-f", "ogg", "-"], samples)


@recipe
def _bank(streams):
    return b"".join(streams)


@recipe
def _index(numbers, streams):
    entries, offset = [], 0
    for stream in streams:
        (sample_count,) = struct.unpack_from("<q", stream, stream.rindex(b"OggS\0\4") + 6)
        entries.append({"offset": offset, "size": len(stream), "seconds": round(sample_count / RATE, 3)})
        offset += len(stream)
    return json.dumps({"cues": {cue: entries[number] for cue, number in numbers.items()}}).encode()
