#!/usr/bin/env python3
"""Checks that includes point down the layers, that the folders of a layer form no cycle, and that
third-party headers stay where they belong."""
import collections
import graphlib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAYERS = ["Engine", "Platform", "Vestra", "App"]
# Folders that only group others: each of their sub-folders counts on its own.
GROUPS = {"App/Common", "App/CommonUI", "Vestra/Story"}
# The standard library, and the few libraries that may show anywhere.
PUBLIC_HEADER = re.compile(r"[a-z_]+$|(fmt|glm)/|boost/(describe|json)")
INCLUDE = re.compile(r'^#include ([<"])([^>"]+)', re.M)


def unit_of(path):
    folders = path.split("/")[:-1]
    return "/".join(folders[:3] if "/".join(folders[:2]) in GROUPS else folders[:2])


def may_use_libraries(path):
    return path.endswith(".cpp") and path.startswith(("Engine/", "Platform/"))


def check_includes(edges):
    for file in sorted((ROOT / "src").rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        path = file.relative_to(ROOT / "src").as_posix()
        layer = path.split("/")[0]
        for bracket, header in INCLUDE.findall(file.read_text()):
            target = header.split("/")[0]
            if bracket == "<":
                if not PUBLIC_HEADER.match(header) and not may_use_libraries(path):
                    yield f"{path}: <{header}> belongs in a source file of Engine or Platform"
            elif target not in LAYERS:
                yield f'{path}: "{header}" must be a path from src/'
            elif LAYERS.index(target) > LAYERS.index(layer):
                yield f'{path}: "{header}" is in a higher layer'
            elif unit_of(header) != unit_of(path):
                edges[unit_of(path)].setdefault(unit_of(header), f'{path} includes "{header}"')


def check_cycles(edges):
    try:
        graphlib.TopologicalSorter(edges).prepare()
    except graphlib.CycleError as error:
        cycle = error.args[1][::-1]
        yield "cycle: " + " -> ".join(cycle) + "".join(f"\n  {edges[a][b]}" for a, b in zip(cycle, cycle[1:]))


def main():
    edges = collections.defaultdict(dict)
    problems = [*check_includes(edges), *check_cycles(edges)]
    sys.exit("\n".join(problems) if problems else 0)


if __name__ == "__main__":
    main()
