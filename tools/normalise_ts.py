#!/usr/bin/env python3
"""Rewrites Qt translation sources in the layout they are kept in: lupdate's
content, nested four-space indentation, empty elements closed in place.

usage: normalise_ts.py FILE.ts...           each file rewritten only when it changes
       normalise_ts.py --check FILE.ts...   fails, naming them, if any would change"""
import sys
import xml.etree.ElementTree as ET

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'


def normalised(path):
    root = ET.parse(path).getroot()
    ET.indent(root, space="    ")
    return HEADER + ET.tostring(root, encoding="unicode") + "\n"


def main(args):
    check = bool(args) and args[0] == "--check"
    paths = args[1:] if check else args
    differing = []
    for path in paths:
        text = normalised(path)
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                continue
        if check:
            differing.append(path)
            continue
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    for path in differing:
        print(f"{path}: not in the kept layout; run the update_translations target", file=sys.stderr)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
