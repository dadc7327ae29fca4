#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Checks what no window test sees: every .ts file of the suite is whole (no text left
# unfinished or empty), each translation keeps its text's places (%1) and access key, the texts
# written in Russian in the design stay as they are in every language, and every desktop entry
# and AppStream file names, describes and sums up its program in every language.
#   check_translations.py SOURCE_DIR LANGUAGE...
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

PLACE = re.compile(r"%\d+")
# "&x" marks an access key; "&&" is an ampersand, "&isin;" and "&#241;" character references.
ACCESS_KEY = re.compile(r"&(?!&|#?\w+;)(?=\S)")
CYRILLIC = re.compile("[\u0400-\u04ff]")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def access_keys(text):
    return len(ACCESS_KEY.findall(text.replace("&&", "")))


def check_ts(path, problems):
    if not path.is_file():
        problems.append(f"{path}: missing")
        return
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = "".join(message.find("source").itertext())
            translation = message.find("translation")
            text = "".join(translation.itertext())
            where = f"{path.name}: {name}: {source!r}"
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not text:
                problems.append(f"{where}: not translated")
                continue
            if sorted(PLACE.findall(source)) != sorted(PLACE.findall(text)):
                problems.append(f"{where}: places differ in {text!r}")
            if access_keys(source) != access_keys(text):
                problems.append(f"{where}: access keys differ in {text!r}")
            if CYRILLIC.search(source) and text != source:
                problems.append(f"{where}: changed to {text!r}")


def check_desktop(path, languages, problems):
    keys = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            keys[key] = value
    for key in ("Name", "GenericName", "Comment"):
        if key not in keys:
            continue
        for language in languages:
            if not keys.get(f"{key}[{language}]"):
                problems.append(f"{path.name}: no {key}[{language}]")


def check_metainfo(path, languages, problems):
    root = ET.parse(path).getroot()
    for tag in ("name", "summary"):
        given = {element.get(XML_LANG) for element in root.findall(tag)}
        for language in languages:
            if language not in given:
                problems.append(f"{path.name}: no <{tag} xml:lang=\"{language}\">")


def main(source_dir, *languages):
    root = Path(source_dir)
    problems = []
    for language in languages:
        check_ts(root / "translations" / f"handtools_{language}.ts", problems)
    for entry in sorted((root / "desktop").glob("*.desktop.in")):
        check_desktop(entry, languages, problems)
    for metainfo in sorted((root / "desktop").glob("*.metainfo.xml")):
        check_metainfo(metainfo, languages, problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
