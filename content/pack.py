#!/usr/bin/env python3
"""Turns the text sources of this folder into the client's built-in resources and the sandbox's files."""

import argparse
import os
import sys
from pathlib import Path

from packer import builtin, game, licenses
from packer.output import Section, pack
from packer.recipe import ContentError

ROOT = Path(__file__).resolve().parent

SECTIONS = [
    Section("built-in", ["art", "strings", "resources", "packer"], builtin.files),
    Section("game", ["game", "stories", "sound", "web", "packer"], game.files, licenses.inputs),
    Section("masters", ["masters"], lambda root: builtin.copied(root / "masters", "server/masters")),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path)
    parser.add_argument("--client", type=Path, help="the built client, whose libraries must each have a licence")
    arguments = parser.parse_args()
    try:
        if arguments.client:
            licenses.check_linked(arguments.client, ROOT)
        pack(ROOT, SECTIONS, arguments.out_dir, jobs=int(os.environ.get("JOBS") or os.cpu_count()))
    except ContentError as error:
        sys.exit("\n".join(f"pack: {line}" for line in str(error).splitlines()))


if __name__ == "__main__":
    main()
