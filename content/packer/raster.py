"""SVG to PNG."""

from .recipe import recipe, run


@recipe
def sprite_png(svg, scale):
    return run(["rsvg-convert", "--zoom", str(scale)], svg)
