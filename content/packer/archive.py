"""Packages as the server offers them, and their manifest."""

import io
import json
import zipfile
import zlib
from dataclasses import dataclass

from .recipe import recipe


@dataclass
class Archive:
    """Downloaded before play."""

    partitions: dict  # number -> {path: content}

    def publish(self, code):
        paths = {number: f"packages/{code}/{number}.cpk" for number in self.partitions}
        files = {paths[number]: zipped(entries) for number, entries in self.partitions.items()}
        return files, _manifest_entry(code, "cri", [(number, path, [files[path]]) for number, path in paths.items()])


@dataclass
class Folder:
    """Fetched file by file when a screen asks."""

    entries: dict

    def publish(self, code):
        files = {f"packages/{code}/{path.lstrip('/')}": content for path, content in self.entries.items()}
        # The client appends a file's path to the address as it is.
        slash = "" if all(path.startswith("/") for path in self.entries) else "/"
        return files, _manifest_entry(code, "dir", [(1, f"packages/{code}{slash}", list(files.values()))])


def single(entries):
    return Archive({1: entries})


def publish(packages):
    files, entries = {}, []
    for code, package in packages.items():
        package_files, entry = package.publish(code)
        files.update(package_files)
        entries.append(entry)
    return files | {"manifest.json": _manifest(entries)}


@recipe
def zipped(entries):
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w") as archive:
        for path, content in entries.items():
            is_compressed = path.endswith((".png", ".jpg", ".usm"))
            archive.writestr(
                zipfile.ZipInfo(path), content, zipfile.ZIP_STORED if is_compressed else zipfile.ZIP_DEFLATED
            )
    return data.getvalue()


@recipe
def _manifest_entry(code, filesystem, partitions):
    def describe(number, path, contents):
        data = b"".join(each.encode() if isinstance(each, str) else each for each in contents)
        # The version follows the content, so a client fetches again exactly what changed.
        version = zlib.crc32(data) >> 1
        return {"number": number, "url": f"{{base}}/{path}", "version": version, "size": len(data), "expired_at": 0}

    return json.dumps(
        {"code": code, "filesystem": filesystem, "partitions": [describe(*each) for each in partitions]}
    ).encode()


@recipe
def _manifest(entries):
    return json.dumps({"index": [json.loads(entry) for entry in entries]}, indent=1).encode()
