"""Slides with a slow zoom and cross-fades, as Ogg Theora."""

import tempfile
from pathlib import Path

from .raster import FFMPEG
from .recipe import recipe, run
from .sound.sheets import RAW_INPUT

SIZE, RATE, FADE = "432x768", 20, 0.5


@recipe
def slide_show(slides, seconds_each, music):
    total = len(slides) * seconds_each + FADE
    frames = int((seconds_each + FADE) * RATE)
    zoom = f"scale=1296:-1,zoompan=z=1+on*0.0012:x=(iw-iw/zoom)/2:y=(ih-ih/zoom)/2:d={frames}:s={SIZE}:fps={RATE}"
    steps = [f"[{index}]{zoom},format=yuv420p[slide{index}]" for index in range(len(slides))]
    shown = "slide0"
    for index in range(1, len(slides)):
        steps.append(f"[{shown}][slide{index}]xfade=duration={FADE}:offset={index * seconds_each}[joined{index}]")
        shown = f"joined{index}"
    steps.append(f"[{shown}]fade=in:d={FADE},fade=out:st={total - FADE}:d={FADE},format=yuv420p[video]")
    steps.append(f"[{len(slides)}]atrim=0:{total},afade=out:st={total - 1.5}:d=1.5[audio]")
    with tempfile.TemporaryDirectory() as folder:
        inputs = []
        for index, slide in enumerate(slides):
            path = Path(folder) / f"{index}.png"
            path.write_bytes(slide)
            inputs += ["-i", str(path)]
        graph = ["-filter_complex", ";".join(steps), "-map", "[video]", "-map", "[audio]"]
        codecs = ["-c:v", "libtheora", "-q:v", "5", "-g", "100", "-c:a", "libvorbis", "-q:a", "2", "-bitexact"]
        return run([*FFMPEG, *inputs, *RAW_INPUT, "-", *graph, *codecs, "-f", "ogg", "-"], music)
