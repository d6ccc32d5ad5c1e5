#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

"""Converts the color name lists Tintara ships from their npm packages to its own files.

Run it by hand when a list is to be updated, never from the build:

    mkdir /tmp/lists && cd /tmp/lists
    npm pack color-name-lists color-name-list
    for f in *.tgz; do mkdir "${f%.tgz}" && tar xzf "$f" -C "${f%.tgz}"; done
    scripts/colornames.py /tmp/lists/color-name-lists-*/package \\
        /tmp/lists/color-name-list-*/package src/color/names

Each list becomes one file: a header line "list: LABEL" (the label the program shows after a
name), then one line per color, six hex digits, a space and the name as the list writes it.
A color given twice in one list keeps its first name. src/color/names/README.md says where each
list comes from and in which version; update it with the versions the script prints.
"""

import csv
import json
import sys
from pathlib import Path


def from_json(path):
    return [(entry["hex"], entry["name"]) for entry in json.loads(path.read_text("utf-8"))]


def from_csv(path):
    with path.open(encoding="utf-8", newline="") as f:
        return [(row["hex"], row["name"]) for row in csv.DictReader(f)]


def write(out, label, colors):
    seen = set()
    lines = [f"list: {label}"]
    for hex_text, name in colors:
        hex_text = hex_text.strip().lstrip("#").upper()
        name = " ".join(name.split())
        if len(hex_text) != 6 or any(c not in "0123456789ABCDEF" for c in hex_text):
            raise SystemExit(f"{out.name}: not a hex color: {hex_text!r} ({name})")
        if not name or hex_text in seen:
            continue
        seen.add(hex_text)
        lines.append(f"{hex_text} {name}")
    out.write_text("\n".join(lines) + "\n", "utf-8")
    print(f"{out}: {len(lines) - 1} colors")


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    lists, big, target = (Path(a) for a in sys.argv[1:])
    meta = json.loads((lists / "lib" / "descriptions.json").read_text("utf-8"))
    for key in ("html", "xkcd", "nbs-iscc"):
        print(f"{key}: licence {meta[key]['license']}, source {meta[key]['source']}")
    for package in (lists, big):
        info = json.loads((package / "package.json").read_text("utf-8"))
        print(f"{info['name']} {info['version']}, licence {info['license']}")
    colors = lists / "lib" / "colors"
    write(target / "css.txt", "CSS", from_json(colors / "html.json"))
    write(target / "xkcd.txt", "xkcd", from_json(colors / "xkcd.json"))
    write(target / "iscc-nbs.txt", "ISCC-NBS", from_json(colors / "nbs-iscc.json"))
    write(target / "color-name-list.txt", "color-name-list",
          from_csv(big / "dist" / "colornames.bestof.csv"))


if __name__ == "__main__":
    main()
