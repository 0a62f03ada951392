#!/usr/bin/env python3
"""Rewrites Qt translation sources in the layout they are kept in: lupdate's
content, nested four-space indentation, empty elements closed in place.

usage: normalise_ts.py FILE.ts...   (each file rewritten only when it changes)"""
import sys
import xml.etree.ElementTree as ET

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'


def normalised(path):
    root = ET.parse(path).getroot()
    ET.indent(root, space="    ")
    return HEADER + ET.tostring(root, encoding="unicode") + "\n"


def main(paths):
    for path in paths:
        text = normalised(path)
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                continue
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
