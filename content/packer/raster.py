"""SVG to pixels. A picture may name a background as an image address, with ":soft" added for a blurred one."""

import base64
import functools
import re
import struct

from .paint import places
from .recipe import recipe, run

FFMPEG = ["ffmpeg", "-v", "error", "-threads", "1", "-filter_threads", "1"]
BACKGROUND_ADDRESS = re.compile(r'href="(bg_[\w:]+)"')


def png(svg):
    return _render(svg, {name: background(name) for name in sorted(set(BACKGROUND_ADDRESS.findall(svg)))})


def jpeg(svg):
    return _to_jpeg(png(svg), "null")


@recipe
def thumbnail(picture, box, width, height):
    """The `box` (left, top, width, height) of an opaque picture, as a PNG of the given size."""
    left, top, wide, tall = box
    filters = f"crop={wide}:{tall}:{left}:{top},scale={width}:{height}:flags=lanczos"
    options = ["-vf", filters, "-pix_fmt", "rgb24", "-pred", "mixed", "-bitexact", "-c:v", "png", "-f", "image2pipe"]
    return run([*FFMPEG, "-i", "-", *options, "-"], picture)


def pvr(svg):
    return _to_pvr(png(svg))


@functools.cache
def background(address):
    name, _, soft = address.partition(":")
    if soft:
        return _to_jpeg(background(name), "scale=450:600,gblur=sigma=3.5")
    return _to_jpeg(_render(places.background(name), {}), f"crop={places.WIDTH}:{places.HEIGHT}")


@recipe
def sprite_png(svg, scale):
    return run(["rsvg-convert", "--zoom", str(scale)], svg)


@recipe
def _render(svg, backgrounds):
    def embedded(match):
        return f'href="data:image/jpeg;base64,{base64.b64encode(backgrounds[match[1]]).decode()}"'

    return run(["rsvg-convert"], BACKGROUND_ADDRESS.sub(embedded, svg).encode())


@recipe
def _to_jpeg(picture, filters):
    options = ["-vf", filters, "-pix_fmt", "yuvj420p", "-q:v", "3", "-bitexact", "-threads", "1", "-f", "mjpeg"]
    return run([*FFMPEG, "-i", "-", *options, "-"], picture)


@recipe
def _to_pvr(picture):
    """Raw RGBA, bottom row first."""
    width, height = struct.unpack(">II", picture[16:24])
    pixels = run([*FFMPEG, "-i", "-", "-vf", "vflip", "-pix_fmt", "rgba", "-f", "rawvideo", "-"], picture)
    return struct.pack("<4sI4s4B9I", b"PVR\3", 0, b"rgba", 8, 8, 8, 8, 0, 0, height, width, 1, 1, 1, 1, 0) + pixels
