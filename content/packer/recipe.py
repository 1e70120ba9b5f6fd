"""Files described by how they are made, and the cache that makes each of them only once."""

import functools
import hashlib
import inspect
import os
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "harbourlight" / "content"


class ContentError(Exception):
    """A fault in the sources, reported without a trace."""


class Recipe:
    """The bytes that `function(*arguments)` returns. A recipe among the arguments arrives as its bytes."""

    def __init__(self, function, arguments):
        self.function = function
        self.arguments = arguments
        self.inputs = list(_recipes_in(arguments))
        self.depth = 1 + max((each.depth for each in self.inputs), default=0)
        self.key = digest(_source_digest(inspect.getfile(function.__wrapped__)), function.__name__, repr(arguments))

    def __repr__(self):
        return self.key

    def read(self):
        return blob_path(self.key).read_bytes()


def recipe(function):
    """Makes calls of `function` lazy and cached. Its arguments and its module's text are the cache key."""

    @functools.wraps(function)
    def describe(*arguments):
        return Recipe(describe, arguments)

    return describe


def digest(*texts):
    return hashlib.sha256("\0".join(texts).encode()).hexdigest()[:40]


def blob_path(key):
    return CACHE / key[:2] / key


def store(data):
    """Puts finished bytes in the cache and returns their key."""
    key = hashlib.sha256(data).hexdigest()[:40]
    if not blob_path(key).exists():
        write_atomically(blob_path(key), data)
    return key


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def run(command, data=b""):
    """Pipes `data` through an external tool."""
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode != 0:
        raise ContentError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def cook(recipes, jobs):
    """Makes whatever the cache lacks, inputs before the recipes that use them."""
    missing = {}
    pending = list(recipes)
    while pending:
        each = pending.pop()
        if each.key not in missing and not blob_path(each.key).exists():
            missing[each.key] = each
            pending += each.inputs
    if not missing:
        return
    with ProcessPoolExecutor(jobs) as pool:
        for depth in sorted({each.depth for each in missing.values()}):
            list(pool.map(_cook_one, [each for each in missing.values() if each.depth == depth]))


def _cook_one(each):
    # Another checkout may be packing the same things at the same time.
    if not blob_path(each.key).exists():
        write_atomically(blob_path(each.key), each.function.__wrapped__(*_resolved(each.arguments)))


def _recipes_in(value):
    if isinstance(value, Recipe):
        yield value
    elif isinstance(value, (list, tuple, dict)):
        for item in value.values() if isinstance(value, dict) else value:
            yield from _recipes_in(item)


def _resolved(value):
    if isinstance(value, Recipe):
        return value.read()
    if isinstance(value, dict):
        return {key: _resolved(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [_resolved(item) for item in value]
    return value


@functools.cache
def _source_digest(path):
    return digest(Path(path).read_text(encoding="utf-8"))
