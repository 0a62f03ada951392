#!/usr/bin/env python3
"""Checks the guides the build wrote: each names its controls and quotes its
messages (bold and italic text at the body's size) exactly as that language's
translations do, has bookmarks for every section of its source in order, ends
no page with a heading, and
the build refuses a guide with a control that has no translation.

usage: check_guides.py SOURCE_DIR PDF_DIR"""
import collections
import html
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

LANGUAGES = ["Eng", "Deu", "Esp", "Fra", "Ita"]


def load_tool(source_dir):
    sys.path.insert(0, os.path.join(source_dir, "tools"))
    import make_start_page
    return make_start_page


def normal(text):
    # Ligatures as the PDF's text has them (fi, fl) read as their letters.
    return " ".join(unicodedata.normalize("NFKC", text).split())


def shown_lines(pdf):
    """The text lines of each page as (top, font size, content), and the body's
    font size. A paragraph that goes on over a page is drawn on both, off the
    page where it does not show; those lines and the page numbers are left out."""
    xml = subprocess.run(["pdftohtml", "-xml", "-i", "-stdout", "-q", pdf],
                         check=True, capture_output=True, text=True).stdout
    sizes = {m[0]: int(m[1]) for m in re.findall(r'<fontspec id="(\d+)" size="(\d+)"', xml)}
    pages = []
    for height, page in re.findall(r'<page [^>]*height="(\d+)"[^>]*>(.*?)</page>', xml, re.S):
        pages.append([(int(top), sizes[font], content) for top, font, content in re.findall(
                          r'<text top="(-?\d+)"[^>]*font="(\d+)"[^>]*>(.*?)</text>', page)
                      if 0 <= int(top) < int(height) and content.strip()
                      and not re.fullmatch(r"\d+ / \d+", content)])
    body = collections.Counter(size for page in pages for _, size, _ in page).most_common(1)[0][0]
    return pages, body


def styled_runs(pages, body):
    """Bold and italic runs at the body's font size, a run that wraps onto the
    next line (or page) joined into one."""
    runs, open_run = [], None
    for _, size, content in (line for page in pages for line in page):
        if size != body:
            open_run = None
            continue
        parts = re.split(r"(<[bi]>.*?</[bi]>)", content)
        for index, part in enumerate(parts):
            match = re.fullmatch(r"<([bi])>(.*?)</[bi]>", part)
            if not match:
                if part.strip():
                    open_run = None
                continue
            style, text = match[1], html.unescape(re.sub(r"<[^>]+>", "", match[2]))
            if open_run == style and index == 1:
                # A line broken at a hyphen joins without a space.
                joint = "" if runs[-1][1].endswith("-") else " "
                runs[-1] = (style, runs[-1][1] + joint + text)
            else:
                runs.append((style, text))
            # A run that ends its line may go on at the start of the next one.
            open_run = style if index == len(parts) - 2 and not parts[-1].strip() else None
    return [(style, normal(text)) for style, text in runs if text.strip()]


def orphaned_headings(pages, body):
    """Headings (text larger than the body's) that end a page."""
    orphans = []
    for page in pages[:-1]:
        _, size, content = max(page, key=lambda line: line[0])
        if size > body:
            orphans.append(normal(html.unescape(re.sub(r"<[^>]+>", "", content))))
    return orphans


def outline_titles(pdf):
    with open(pdf, "rb") as f:
        data = f.read().decode("latin-1")
    if "/Type /Outlines" not in data or not re.search(r"/Outlines \d+ 0 R", data):
        return []
    titles = []
    for hex_text in re.findall(r"/Title <FEFF([0-9A-F]*)>", data):
        titles.append(bytes.fromhex(hex_text).decode("utf-16-be"))
    return [normal(t) for t in titles]


def source_sections(tool, source_dir, language):
    texts = tool.load(os.path.join(source_dir, "resources", "translations",
                                   f"QX4LANHost{language}.ts"))
    with open(os.path.join(source_dir, "resources", "guide", f"QX4LANHost{language}.html"),
              encoding="utf-8") as f:
        page = f.read()
    page = tool.fill(page, texts, language)
    return [normal(html.unescape(re.sub(r"<[^>]+>", "", h)))
            for h in re.findall(r"<h[23]>(.*?)</h[23]>", page, re.S)], texts


def check_language(tool, source_dir, pdf_dir, language):
    faults = []
    pdf = os.path.join(pdf_dir, f"QX4LANHost{language}.pdf")
    sections, texts = source_sections(tool, source_dir, language)
    names = {normal(tool.control_name(t)) for t in texts.values()}
    pages, body = shown_lines(pdf)
    for style, run in styled_runs(pages, body):
        # A menu path's parts and a list of messages are runs of their own.
        if run not in names:
            faults.append(f"{language}: {'bold' if style == 'b' else 'italic'} "
                          f"\"{run}\" is no text of QX4LANHost{language}.ts")
    for heading in orphaned_headings(pages, body):
        faults.append(f"{language}: heading \"{heading}\" ends its page")
    titles = outline_titles(pdf)
    if titles != sections:
        faults.append(f"{language}: bookmarks {titles} are not the sections {sections}")
    text = normal(subprocess.run(["pdftotext", pdf, "-"], check=True, capture_output=True,
                                 text=True).stdout)
    for section in sections:
        if text.count(section) < 2:  # in the contents and as its heading
            faults.append(f"{language}: section \"{section}\" not in the contents and the text")
    return faults


def check_unknown_placeholder_refused(tool_path, source_dir):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "guide.html")
        with open(source, "w", encoding="utf-8") as f:
            f.write("<p>Click <b>{{qx4::CHostDlg|&Transfer}}</b>.</p>\n")
        run = subprocess.run([sys.executable, tool_path, source,
                              os.path.join(source_dir, "resources", "translations",
                                           "QX4LANHostEng.ts"),
                              os.path.join(folder, "out.html")], capture_output=True, text=True)
        if run.returncode == 0 or "&Transfer" not in run.stderr:
            return ["a guide naming an unknown control was filled in without complaint"]
    return []


def main(source_dir, pdf_dir):
    tool = load_tool(source_dir)
    faults = check_unknown_placeholder_refused(
        os.path.join(source_dir, "tools", "make_start_page.py"), source_dir)
    for language in LANGUAGES:
        faults += check_language(tool, source_dir, pdf_dir, language)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
