"""The web site. In web/*.pages, "== path title" starts a page, "## " a section, "- " a list item and "<" raw HTML.
The licence pages come from the system's copyright files (licenses.py)."""

import itertools
from string import Template

from . import licenses
from .paint import compose
from .raster import jpeg


def files(world):
    folder = world.root / "web"
    frame = Template((folder / "frame.html").read_text(encoding="utf-8"))
    style = (folder / "style.css").read_text(encoding="utf-8")
    result = {"harbour.jpg": jpeg(compose.scenery("bg_harbour_day", 750, 420))}
    library_pages, library_list = licenses.pages(world.root)

    def add(path, title, body):
        heading = f"<h1>{title}</h1>" if title else ""
        result[path if path.endswith(".html") else f"{path}/index.html"] = frame.substitute(
            title=title, style=style, body=heading + body
        )

    for source in sorted(folder.glob("*.pages")):
        for page in ("\n" + source.read_text(encoding="utf-8")).split("\n== ")[1:]:
            header, *lines = page.splitlines()
            path, _, title = header.partition(" ")
            add(path, title, _body(lines).replace(licenses.LIST_MARK, library_list))
    for path, (title, body) in library_pages.items():
        add(path, title, body)
    return result


def _body(lines):
    blocks = []
    for is_list, run in itertools.groupby(filter(None, lines), lambda line: line.startswith("- ")):
        blocks += ["<ul>", *(f"<li>{line[2:]}</li>" for line in run), "</ul>"] if is_list else map(_block, run)
    return "\n".join(blocks)


def _block(line):
    if line.startswith("## "):
        return f"<h2>{line[3:]}</h2>"
    return line if line.startswith("<") else f"<p>{line}</p>"
