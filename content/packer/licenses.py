"""The licence pages: for each library in web/licenses.csv, the copyright lines and licence texts that its Debian
package's copyright file gives, with the system's copy of each common licence that the file points to."""

import csv
import html
import re
import subprocess
from dataclasses import dataclass
from pathlib import Path

from .recipe import ContentError

DOCS = Path("/usr/share/doc")
COMMON_LICENSES = Path("/usr/share/common-licenses")
# Where the licence page lists the libraries.
LIST_MARK = "<!-- libraries -->"


@dataclass(frozen=True)
class Library:
    name: str
    packages: tuple  # the first one's copyright file is read; the others ship the same library

    @property
    def folder(self):
        """Its page's, beside the licence page."""
        return re.sub(r"[^a-z0-9]+", "-", self.name.lower()).strip("-")

    @property
    def copyright_file(self):
        return DOCS / self.packages[0] / "copyright"


def libraries(root):
    with (root / "web/licenses.csv").open(encoding="utf-8", newline="") as file:
        return [Library(row["name"], tuple(row["packages"].split())) for row in csv.DictReader(file)]


def inputs(root):
    """The system's files that the pages are made from."""
    return [each.copyright_file for each in libraries(root)]


def pages(root):
    """{folder: (title, body)} of each library's page, and the list that the licence page shows of them."""
    entries = libraries(root)
    if len({each.folder for each in entries}) < len(entries):
        raise ContentError("web/licenses.csv: two libraries' names make the same page")
    result = {f"licenses/{each.folder}": (each.name, _library_body(each)) for each in entries}
    links = "\n".join(
        f'<a class="row" href="{each.folder}/index.html">{html.escape(each.name)}</a>' for each in entries
    )
    return result, links


def check_linked(client, root):
    """Fails unless every Debian package whose library the client program loads has an entry."""
    covered = {package for each in libraries(root) for package in each.packages}
    missing = sorted(linked_packages(client) - covered)
    if missing:
        raise ContentError(f"{client.name} links {', '.join(missing)}, which web/licenses.csv does not name")


def linked_packages(client):
    """The Debian packages that own the shared libraries that the program names as needed."""
    needed = re.findall(r"\(NEEDED\).*\[(.+)\]", _run("readelf", "--dynamic", "--wide", str(client)))
    found = dict(re.findall(r"^\s*(\S+) => (/\S+)", _run("ldd", str(client)), re.M))
    unresolved = [name for name in needed if name not in found]
    if unresolved:
        raise ContentError(f"{client.name} needs {', '.join(unresolved)}, which the system lacks")
    # The library's folder in the pattern keeps out the other architectures' copies; /lib and /usr/lib are one.
    patterns = [f"*/{Path(found[name]).parent.name}/{name}" for name in needed]
    owners = _run("dpkg-query", "--search", *patterns)
    return {line.split(":")[0] for line in owners.splitlines() if ": " in line}


def _run(*command):
    try:
        return subprocess.run(command, check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        raise ContentError(f"{' '.join(command[:2])}: {error}") from error


def _library_body(library):
    for package in library.packages:
        if not (DOCS / package / "copyright").is_file():
            raise ContentError(f"{library.name}: the package {package} has no copyright file")
    text = library.copyright_file.read_text(encoding="utf-8", errors="replace")
    copyrights, licences = _machine_readable(text) if text.startswith("Format:") else _free_form(text)
    if not copyrights or not licences:
        raise ContentError(f"{library.name}: {library.copyright_file} gives no copyright lines or no licence text")
    licences |= _common_licences(licences)
    blocks = [
        f"<p>Debian 套件：{html.escape('、'.join(library.packages))}。以下取自其著作權檔案。</p>",
        "<h2>著作權</h2>",
        "<ul>",
        *(f"<li>{html.escape(line)}</li>" for line in copyrights),
        "</ul>",
        "<h2>授權條款</h2>",
    ]
    for name, paragraphs in licences.items():
        blocks += [f"<h3>{html.escape(name)}</h3>"] if name else []
        blocks += [f"<p>{html.escape(each)}</p>" for each in paragraphs]
    blocks.append('<a class="row" href="../index.html">回到開放原始碼清單</a>')
    return "\n".join(blocks)


def _machine_readable(text):
    """Copyright lines in the order first met, and {licence: paragraphs}, from a file of the Debian format."""
    copyrights, licences = {}, {}
    for stanza in re.split(r"\n\s*\n", text):
        fields = _fields(stanza)
        for line in fields.get("Copyright", "").splitlines():
            if line.strip():
                copyrights.setdefault(line.strip())
        if "License" in fields:
            name, _, body = fields["License"].partition("\n")
            if body.strip() and name.strip() not in licences:
                licences[name.strip()] = _paragraphs(body)
    return list(copyrights), licences


def _fields(stanza):
    """A stanza's fields; a continuation line keeps its text after the leading space, "." being an empty line."""
    fields, name = {}, None
    for line in stanza.splitlines():
        if line[:1] in (" ", "\t") and name:
            fields[name] += "\n" + ("" if line.strip() == "." else line.strip())
        elif ":" in line:
            name, _, value = line.partition(":")
            fields[name] = value.strip()
    return fields


def _free_form(text):
    """An older file in free form: its copyright notices, and the whole of it as the licence."""
    notices = re.findall(r"^\s*((?:Copyright\s*(?:\(C\)|©|\d)|\(C\)|©).*)$", text, re.M | re.I)
    return list(dict.fromkeys(each.strip() for each in notices)), {"": _paragraphs(text)}


def _paragraphs(text):
    return [" ".join(each.split()) for each in re.split(r"\n\s*\n", text) if each.strip()]


def _common_licences(licences):
    """The system's copy of each common licence that the texts point to, by its file's name."""
    result = {}
    for paragraphs in licences.values():
        for name in re.findall(r"/usr/share/common-licenses/([A-Za-z0-9+-]+(?:\.[0-9]+)*)", " ".join(paragraphs)):
            path = COMMON_LICENSES / name
            if path.is_file() and path.resolve().name not in result:
                result[path.resolve().name] = _paragraphs(path.read_text(encoding="utf-8"))
    return result
