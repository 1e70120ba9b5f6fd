"""What is built into the client: sprites, the string table and plain resource files."""

import csv
import io
import json
from xml.etree import ElementTree

from .paint import compose
from .raster import png, sprite_png
from .recipe import ContentError


def files(root):
    return {
        **copied(root / "resources", "resources"),
        **_sprites(root / "art"),
        "resources/stringsdata.csv": _string_table(root / "strings"),
    }


def copied(folder, destination):
    paths = sorted(path for path in folder.rglob("*") if path.is_file())
    return {f"{destination}/{path.relative_to(folder)}": path.read_bytes() for path in paths}


def _sprites(folder):
    result, index = {}, {}
    for name, (width, height, picture) in _title_sprites().items():
        index[name] = {"atlas": "title", "width": width, "height": height, "border": [0, 0, 0, 0]}
        result[f"resources/sprites/title/{name}.png"] = picture
    for path in sorted(folder.glob("*/*.svg")):
        name, atlas = path.stem, path.parent.name
        if name in index:
            raise ContentError(f"sprite {name} is in both {index[name]['atlas']} and {atlas}")
        svg = path.read_bytes()
        index[name], scale = _measure(path, svg)
        result[f"resources/sprites/{atlas}/{name}.png"] = sprite_png(svg, scale)
    result["resources/sprites/index.json"] = json.dumps(index, indent=1, sort_keys=True)
    return result


def _title_sprites():
    return {
        "title_background": (1050, 1400, png(compose.title_background(1050, 1400))),
        "title_logo": (640, 360, png(compose.logo())),
    }


def _measure(path, svg):
    """The sprite's index entry, and its pixels per unit."""
    try:
        attributes = ElementTree.fromstring(svg).attrib
        box = attributes.get("viewBox", "").replace(",", " ").split()
        width, height = (attributes["width"], attributes["height"]) if "width" in attributes else box[2:]
        left, bottom, right, top = map(_number, attributes.get("data-border", "0 0 0 0").split())
        entry = {"width": _number(width), "height": _number(height), "border": [left, bottom, right, top]}
        return {"atlas": path.parent.name, **entry}, _number(attributes.get("data-scale", "1"))
    except (ElementTree.ParseError, KeyError, ValueError) as error:
        raise ContentError(f"{path}: bad size, border or mark-up ({error})") from None


def _number(text):
    value = float(text.removesuffix("px"))
    return int(value) if value.is_integer() else value


def _string_table(folder):
    rows, homes = {}, {}
    for path in sorted(folder.glob("*.csv")):
        for key, value in _string_rows(path):
            if key in rows and rows[key] != value:
                raise ContentError(f"string {key} differs between {homes[key]} and {path.name}")
            rows[key], homes[key] = value, path.name
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows([("Key", "Value"), *sorted(rows.items())])
    return text.getvalue()


def _string_rows(path):
    with path.open(encoding="utf-8-sig", newline="") as file:
        reader = csv.reader(file)
        for row in reader:
            if not row or row == ["Key", "Value"]:
                continue
            if len(row) != 2:
                raise ContentError(f"{path}:{reader.line_num}: expected Key,Value (quote a value with commas)")
            yield row
