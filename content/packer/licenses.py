"""The licence pages: for each library in web/licenses.csv, the copyright lines and licence texts that its Debian
package's copyright file gives, with the system's copy of each common licence that the file points to."""

import csv
import html
import os
import re
import subprocess
from dataclasses import dataclass
from pathlib import Path

from .paint import svg
from .recipe import ContentError

DOCS = Path("/usr/share/doc")
COMMON_LICENSES = Path("/usr/share/common-licenses")
# Where the licence page lists the libraries.
LIST_MARK = "<!-- libraries -->"
# What a copyright file writes where a set of files names no holder.
NO_HOLDER = {"none", "no-info-found", "unknown"}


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
    """Fails unless web/licenses.csv has an entry for the library of every Debian package whose shared library the
    client program loads, whose files its build compiled or linked into it, or whose fonts the game's text is drawn
    with. Debian writes one copyright file for all the packages built from one source, so a package's entry is the
    one that names a package of its source: a library's -dev package is covered by its library's entry."""
    uses = {
        f"{client.name} links": linked_packages(client),
        f"{client.name} is built from": built_in_packages(client),
        "the game's text is drawn with": font_packages(),
    }
    named = [package for each in libraries(root) for package in each.packages]
    sources = _sources([*named, *set().union(*uses.values())])
    covered = {sources[package] for package in named if package in sources}
    problems = []
    for use, packages in uses.items():
        missing = sorted(package for package in packages if sources.get(package, package) not in covered)
        if missing:
            problems.append(f"{use} {', '.join(missing)}, which web/licenses.csv does not name")
    if problems:
        raise ContentError("\n".join(problems))


def linked_packages(client):
    """The Debian packages that own the shared libraries that the program names as needed."""
    needed = re.findall(r"\(NEEDED\).*\[(.+)\]", _run("readelf", "--dynamic", "--wide", str(client)))
    found = dict(re.findall(r"^\s*(\S+) => (/\S+)", _run("ldd", str(client)), re.M))
    unresolved = [name for name in needed if name not in found]
    if unresolved:
        raise ContentError(f"{client.name} needs {', '.join(unresolved)}, which the system lacks")
    paths = {name: _merged_names(found[name]) for name in needed}
    owners, _ = _owners(sorted({each for names in paths.values() for each in names}))
    result = set()
    for name, names in paths.items():
        packages = set().union(*(owners.get(each, set()) for each in names))
        if not packages:
            raise ContentError(f"{client.name} needs {found[name]}, which no Debian package owns")
        result |= packages
    return result


def built_in_packages(client):
    """The Debian packages that own the headers and sources that the program's objects read, as the build recorded
    them, and the static archives that it linked. A file of no package fails: its licence cannot be told."""
    build = _build_folder(client)
    inputs = _run("ninja", "-C", str(build), "-t", "inputs", str(client.resolve().relative_to(build))).split()
    objects = [each for each in inputs if each.endswith(".o")]
    records = _run("ninja", "-C", str(build), "-t", "deps", *objects) if objects else ""
    unrecorded = re.findall(r"^(\S+): deps not found", records, re.M)
    if unrecorded:
        raise ContentError(f"the build keeps no record of what {unrecorded[0]} read: build {client.name} again")
    archives = [each for each in inputs if not each.endswith(".o") and not re.search(r"\.so(\.|$)", each)]
    # Each header is recorded once for every object that read it: a million lines, but only a few thousand files.
    read = {*re.findall(r"^ +(\S.*)$", records, re.M), *archives}
    read = {Path(os.path.normpath(os.path.join(build, each))) for each in read}
    own = _own_files(build)
    owned, unowned = _owners(sorted(str(path) for path in read if not own(path)))
    if unowned:
        raise ContentError(f"{client.name} is built from {unowned[0]}, which no Debian package owns")
    return set().union(*owned.values())


def font_packages():
    """The Debian packages of the fonts that the pack's pictures are painted with; the client asks for the same."""
    files = []
    for family in svg.FAMILIES:
        found = _run("fc-list", "--format", "%{file}\n", family).split("\n")
        if not any(found):
            raise ContentError(f"no font of the family {family} is installed")
        files += [each for each in found if each]
    owned, unowned = _owners(files)
    if unowned:
        raise ContentError(f"the font {unowned[0]} is of no Debian package")
    return set().union(*owned.values())


def _merged_names(path):
    """The names of a file in /lib, which is /usr/lib: a package may list it under either."""
    bare = re.sub(r"^/usr/", "/", path)
    return sorted({path, bare, "/usr" + bare})


def _build_folder(client):
    for folder in client.resolve().parents:
        if (folder / "build.ninja").is_file():
            return folder
    raise ContentError(f"{client} is not in a build folder")


def _own_files(build):
    """Whether a file is the project's: in its build or its sources, or the precompiled header copied from them."""
    cache = (build / "CMakeCache.txt").read_text(encoding="utf-8", errors="replace")
    configured = re.search(r"^CMAKE_HOME_DIRECTORY:INTERNAL=(.+)$", cache, re.M)
    if not configured:
        raise ContentError(f"{build / 'CMakeCache.txt'} names no source folder")
    sources = Path(configured.group(1))
    header = sources / "cmake/Precompiled.h"

    def own(path):
        if path.is_relative_to(build) or path.is_relative_to(sources):
            return True
        return path.name == header.name and header.is_file() and path.read_bytes() == header.read_bytes()

    return own


def _owners(paths):
    """{file: the packages that own it}, and the files that no package owns."""
    if not paths:
        return {}, []
    result = _query("--search", *paths)
    owned = {}
    for line in result.stdout.splitlines():
        names, found, path = line.partition(": ")
        if found and not line.startswith("diversion "):
            owned.setdefault(path, set()).update(name.split(":")[0] for name in names.split(", "))
    return owned, re.findall(r"no path found matching pattern (.+)", result.stderr)


def _sources(packages):
    """{package: its source package} of those installed."""
    result = _query("--show", "--showformat", "${Package}\t${source:Package}\n", *sorted(set(packages)))
    return dict(line.split("\t") for line in result.stdout.splitlines() if "\t" in line)


def _query(*arguments):
    """dpkg-query's answer, which ends with 1 when some file or package is unknown, and with more on a fault."""
    try:
        result = subprocess.run(["dpkg-query", *arguments], capture_output=True, text=True)
    except OSError as error:
        raise ContentError(f"dpkg-query {arguments[0]}: {error}") from error
    if result.returncode > 1:
        raise ContentError(f"dpkg-query {arguments[0]}: {result.stderr.strip()}")
    return result


def _run(*command):
    try:
        return subprocess.run(command, check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        raise ContentError(f"{' '.join(command[:2])}: {error}") from error


def _library_body(library):
    for package in library.packages:
        if not (DOCS / package / "copyright").is_file():
            raise ContentError(f"{library.name}: the package {package} has no copyright file")
    return library_body(library.name, library.copyright_file, library.packages)


def library_body(name, copyright_file, packages):
    """A library's page, from the copyright file of its packages."""
    text = copyright_file.read_text(encoding="utf-8", errors="replace")
    copyrights, licences = _machine_readable(text) if text.startswith("Format:") else _free_form(text)
    if not copyrights or not licences:
        raise ContentError(f"{name}: {copyright_file} gives no copyright lines or no licence text")
    licences |= _common_licences(licences)
    blocks = [
        f"<p>Debian 套件：{html.escape('、'.join(packages))}。以下取自其著作權檔案。</p>",
        "<h2>著作權</h2>",
        "<ul>",
        *(f"<li>{html.escape(line)}</li>" for line in copyrights),
        "</ul>",
        "<h2>授權條款</h2>",
    ]
    for licence, paragraphs in licences.items():
        blocks += [f"<h3>{html.escape(licence)}</h3>"] if licence else []
        blocks += [each.html() for each in paragraphs]
    blocks.append('<a class="row" href="../index.html">回到開放原始碼清單</a>')
    return "\n".join(blocks)


def _machine_readable(text):
    """Copyright lines in the order first met, and {licence: paragraphs}, from a file of the Debian format."""
    copyrights, licences = {}, {}
    for stanza in re.split(r"\n\s*\n", text):
        fields = _fields(stanza)
        for line in fields.get("Copyright", "").splitlines():
            if line.strip() and line.strip().lower() not in NO_HOLDER:
                copyrights.setdefault(line.strip())
        if "License" in fields:
            name, _, body = fields["License"].partition("\n")
            if body.strip() and name.strip() not in licences:
                licences[name.strip()] = _paragraphs(body)
    return list(copyrights), licences


def _fields(stanza):
    """A stanza's fields; a continuation line keeps its text after the leading space, with any further indent, "."
    being an empty line."""
    fields, name = {}, None
    for line in stanza.splitlines():
        if line[:1] in (" ", "\t") and name:
            fields[name] += "\n" + ("" if line.strip() == "." else line[1:].rstrip())
        elif ":" in line:
            name, _, value = line.partition(":")
            fields[name] = value.strip()
    return fields


# A line that opens a copyright notice, and a notice's line that its next line goes on: one that ends with "by", a comma
# or "and", before the holder or the rest of the holders.
NOTICE = re.compile(r"^\s*(?:Portions\s+)?(?:Copyright\s*(?:\(C\)|©|\d)|\(C\)|©)", re.I)
UNFINISHED = re.compile(r"(?:\bby|\band|,)$", re.I)
MID_SENTENCE = re.compile(r"[a-z]\s*$")


def _free_form(text):
    """An older file in free form: its copyright notices, and the whole of it as the licence."""
    return list(dict.fromkeys(_notices(text.splitlines()))), {"": _paragraphs(text)}


def _notices(lines):
    """Each copyright notice, with the lines that go on with it: those after an unfinished line, and those indented
    further than the notice, up to a blank line or the next notice."""
    notices, notice, start, unfinished = [], None, 0, False
    for line in lines:
        indent = len(line) - len(line.lstrip())
        if NOTICE.match(line):
            notice, start = [line], indent
            notices.append(notice)
        elif notice and line.strip() and (unfinished or indent > start):
            notice.append(line)
        else:
            notice = None
        unfinished = notice is not None and bool(UNFINISHED.search(line.rstrip()))
    return [_flowed(each) for each in notices]


@dataclass(frozen=True)
class Paragraph:
    """A paragraph of a licence text: prose, which flows; a quotation, whose lines all start with ">"; or rows that
    each start a line, as a mail's headers, a list's items or a signature do."""

    kind: str
    rows: tuple

    @property
    def words(self):
        return " ".join(self.rows)

    def html(self):
        if self.kind == "rows":
            return "<p>" + "<br>".join(html.escape(each) for each in self.rows) + "</p>"
        if self.kind == "quote":
            return f"<blockquote><p>{html.escape(self.words)}</p></blockquote>"
        return f"<p>{html.escape(self.words)}</p>"


# Lines this short, each of them, are rows rather than wrapped prose: a title block, a greeting, a signature.
SHORT_LINE = 40
# Lines that start a row of their own within a paragraph: a list's item, after a line that ends a clause, and a mail's
# header.
ITEM = re.compile(r"^\s*(?:[-*•]|\(?(?:\d+|[a-zA-Z]|[ivx]+)[.)])\s")
CLAUSE_END = re.compile(r"[.:;,]$")
HEADER = re.compile(r"^[A-Z][\w-]*: \S")


def _paragraph(text):
    lines = [line.rstrip() for line in text.strip("\n").splitlines()]
    if all(line.lstrip().startswith(">") for line in lines):
        return Paragraph("quote", (_flowed(re.sub(r"^\s*>\s?", "", line) for line in lines),))
    if len(lines) > 1 and all(len(line.strip()) < SHORT_LINE for line in lines):
        return Paragraph("rows", tuple(_flowed(each) for each in _short_rows(lines)))
    rows = _rows(lines)
    return Paragraph("rows", rows) if len(rows) > 1 else Paragraph("prose", rows)


def _short_rows(lines):
    """A row for each line, but that an unfinished notice takes the line after it, its holder."""
    rows = []
    for line in lines:
        if rows and NOTICE.match(rows[-1][0]) and UNFINISHED.search(rows[-1][-1].rstrip()):
            rows[-1].append(line)
        else:
            rows.append([line])
    return rows


def _rows(lines):
    """Prose wraps its lines; an item, a header or a copyright notice starts a row, which its lines indented further
    continue, as does a line back at the row's indent after them. A notice goes on only where it is unfinished or
    indented: the line after a whole one starts a row of its own."""
    rows, start, previous = [], 0, 0
    for line in lines:
        indent = len(line) - len(line.lstrip())
        item = ITEM.match(line) and CLAUSE_END.search(rows[-1][-1] if rows else ".")
        after_notice = (
            rows and NOTICE.match(rows[-1][0]) and indent <= start and not UNFINISHED.search(rows[-1][-1].rstrip())
        )
        # A notice within a sentence ("... the software is / Copyright (c) 2001 ...") goes on with it.
        notice = NOTICE.match(line) and (not rows or NOTICE.match(rows[-1][0]) or not MID_SENTENCE.search(rows[-1][-1]))
        if not rows or item or HEADER.match(line) or notice or after_notice or (indent <= start < previous):
            rows.append([])
            start = indent
        rows[-1].append(line)
        previous = indent
    return tuple(_flowed(each) for each in rows)


def _flowed(lines):
    return " ".join(" ".join(lines).split())


def _paragraphs(text):
    return [_paragraph(each) for each in re.split(r"\n\s*\n", text) if each.strip()]


def _common_licences(licences):
    """The system's copy of each common licence that the texts point to, by its file's name."""
    result = {}
    for paragraphs in licences.values():
        words = " ".join(each.words for each in paragraphs)
        for name in re.findall(r"/usr/share/common-licenses/([A-Za-z0-9+-]+(?:\.[0-9]+)*)", words):
            path = COMMON_LICENSES / name
            if path.is_file() and path.resolve().name not in result:
                result[path.resolve().name] = _paragraphs(path.read_text(encoding="utf-8"))
    return result
