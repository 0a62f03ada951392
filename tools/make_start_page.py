#!/usr/bin/env python3
"""Writes a start page from its source, naming the program's controls as the
program's own translations do, so that the page and the window cannot drift.

usage: make_start_page.py SOURCE.htm TRANSLATIONS.ts OUT.htm

In the source, {{Context|Source text}} stands for the control whose text is
"Source text" in that translation context (\\n standing for a line break); it becomes the translation (the
source text itself where the file leaves it unfinished), without its mnemonic
mark and without a trailing colon."""
import html
import sys
import xml.etree.ElementTree as ET
import re

PLACEHOLDER = re.compile(r"\{\{([^|}]+)\|([^}]+)\}\}")


def load(ts_path):
    texts = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            text = translation.text if translation is not None else None
            if not text or translation.get("type") == "unfinished":
                text = source
            texts[(name, source)] = text
    return texts


def control_name(text):
    text = text.replace("&", "").replace("\n", " ").strip()
    return text[:-1].strip() if text.endswith(":") else text


def fill(page, texts, where):
    """The page with its placeholders replaced; stops naming where when one has
    no text."""
    def replace(match):
        key = (match.group(1), html.unescape(match.group(2)).replace("\\n", "\n"))
        if key not in texts:
            sys.exit(f"{where}: no text {key}")
        return html.escape(control_name(texts[key]), quote=False)

    return PLACEHOLDER.sub(replace, page)


def main(source, ts_path, out):
    texts = load(ts_path)
    with open(source, encoding="utf-8") as f:
        page = f.read()
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(fill(page, texts, f"{source} (with {ts_path})"))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
