"""Keeps the output folder equal to what the sources describe, touching only what changed."""

import fcntl
import hashlib
import json
from dataclasses import dataclass
from typing import Callable

from .recipe import CACHE, Recipe, blob_path, cook, store, write_atomically

STATE_FILE = ".packed.json"


@dataclass
class Section:
    """A share of the output that is worked out again only when one of its source folders changes."""

    name: str
    sources: list
    files: Callable  # content folder -> {output path: text, bytes or Recipe}
    inputs: Callable = lambda root: []  # content folder -> the files outside it that the section reads


def pack(root, sections, out_dir, jobs):
    out_dir.mkdir(parents=True, exist_ok=True)
    # A second pack at once waits, and then finds everything made.
    with open(out_dir / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        wanted = {}
        for section in sections:
            wanted.update(_listing(root, section, jobs))
        _synchronise(out_dir, wanted)


def _listing(root, section, jobs):
    """The section's files as {output path: cache key}, all of them present in the cache."""
    path = CACHE / "listings" / f"{section.name}-{_tree_digest(root, section.sources, section.inputs(root))}.json"
    listing = _read_json(path)
    if listing and all(blob_path(key).exists() for key in listing.values()):
        return listing
    files = section.files(root)
    cook([each for each in files.values() if isinstance(each, Recipe)], jobs)
    listing = {name: _key_of(each) for name, each in files.items()}
    write_atomically(path, json.dumps(listing).encode())
    return listing


def _key_of(content):
    if isinstance(content, Recipe):
        return content.key
    return store(content.encode() if isinstance(content, str) else content)


def _tree_digest(root, folders, outside):
    result = hashlib.sha256()
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if path.is_file() and "__pycache__" not in path.parts:
                result.update(f"{path.relative_to(root)}\0".encode() + hashlib.sha256(path.read_bytes()).digest())
    for path in outside:
        if path.is_file():
            result.update(f"{path}\0".encode() + hashlib.sha256(path.read_bytes()).digest())
    return result.hexdigest()[:40]


def _synchronise(out_dir, wanted):
    present = _read_json(out_dir / STATE_FILE)
    stale = present.keys() - wanted.keys()
    changed = [name for name, key in wanted.items() if present.get(name) != key or not (out_dir / name).exists()]
    if not stale and not changed:
        return
    # Should this run be cut short, the next one must not trust the files that it was changing.
    _write_state(out_dir, present | dict.fromkeys(changed, ""))
    for name in stale:
        (out_dir / name).unlink(missing_ok=True)
    for name in changed:
        write_atomically(out_dir / name, blob_path(wanted[name]).read_bytes())
    _write_state(out_dir, wanted)


def _write_state(out_dir, state):
    write_atomically(out_dir / STATE_FILE, json.dumps(state, sort_keys=True).encode())


def _read_json(path):
    try:
        return json.loads(path.read_bytes())
    except (OSError, ValueError):
        return {}
