#!/usr/bin/env python3
"""Makes the language files and the headers of text constants from resources/texts/.

Each *.txt there holds one text a line: id, name, wording. A wording that begins or ends with a blank, or is empty,
stands in double quotes. A name of "-" makes no constant, for texts that only a table or a file refers to by number.
Several ids that share a wording stand on one line, joined by commas; the name is that of the first.
The entries of a list stand on one line too, under a run of ids that the name then stands for: either each in turn
("10259..10260 HalfDays AM | PM") or as one wording with a number that counts up ("10390..10393 Times Setting {0}").
"""

import re
import sys
from dataclasses import dataclass
from pathlib import Path

LINE = re.compile(r'(\d+\.\.\d+|\d+(?:,\d+)*)\s+([A-Z]\w*|-)\s+(.*\S)\s*')
PLACEHOLDER = re.compile(r'%%|%0?\d*l?([duxXs])')
ENCODING = 'ascii'  # The files are read in the model's code page, and only ASCII means the same in all of them.


@dataclass
class Text:
    id: int
    name: str
    wording: str
    run_length: int = 0


def entries(path):
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        if line.strip() and not line.startswith('#'):
            yield f'{path}:{number}', line


def texts_of(where, ids, name, wording):
    if '..' not in ids:
        return [Text(int(number), '-' if step else name, wording) for step, number in enumerate(ids.split(','))]
    first, last = map(int, ids.split('..'))
    count = last - first + 1
    wordings = wording.split(' | ')
    if len(wordings) == 1:
        wordings = [re.sub(r'\{(\d+)\}', lambda start: str(int(start[1]) + step), wording) for step in range(count)]
    if len(set(wordings)) != count or len(wordings) != count:
        sys.exit(f'{where}: expected {count} different entries')
    return [Text(first + step, '-' if step else name, entry, count) for step, entry in enumerate(wordings)]


def read_areas(folder):
    areas, first_seen, errors = {}, {}, []
    for path in sorted(folder.glob('*.txt')):
        texts = areas[path.stem] = []
        for where, line in entries(path):
            match = LINE.fullmatch(line)
            if not match or not line.isascii():
                errors.append(f'{where}: expected an id, a name and a wording, in ASCII')
                continue
            for text in texts_of(where, match[1], match[2], re.sub(r'^"(.*)"$', r'\1', match[3])):
                for key in {text.id, text.name} - {'-'}:
                    if first_seen.setdefault(key, where) != where:
                        errors.append(f'{where}: {key} is already used at {first_seen[key]}')
                texts.append(text)
    if errors:
        sys.exit('\n'.join(errors))
    return areas


def constant(text):
    if text.run_length:
        return f'inline constexpr TextRun {text.name}{{TextId{{{text.id}}}, {text.run_length}}};\n'
    kinds = ["'s'" if kind == 's' else "'d'" for kind in PLACEHOLDER.findall(text.wording) if kind]
    if kinds:
        return f'inline constexpr FormatId<{", ".join(kinds)}> {text.name}{{TextId{{{text.id}}}}};\n'
    return f'inline constexpr TextId {text.name}{{{text.id}}};\n'


def header(area, texts):
    constants = ''.join(constant(text) for text in texts if text.name != '-')
    return (f'// Made from resources/texts/{area}.txt. Do not edit.\n#pragma once\n\n#include "base/TextId.h"\n\n'
            f'namespace qvhr::text {{\n{constants}}}\n')


def language_file(texts, spellings):
    def line(text):
        wording = text.wording
        for british, other in spellings:
            for spell in (str.lower, str.capitalize):
                wording = wording.replace(spell(british), spell(other))
        if re.search(r'[,"]|^ | $', wording):
            wording = '"' + wording.replace('"', '""') + '"'
        return f'{text.id},{wording}\n'

    return ''.join(line(text) for text in sorted(texts, key=lambda text: text.id))


def write_if_changed(path, content):
    """Leaves an unchanged file alone, so that a new wording recompiles nothing."""
    if not path.exists() or path.read_text(encoding=ENCODING) != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content, encoding=ENCODING)


def main(source_folder, header_folder, language_folder):
    areas = read_areas(source_folder)
    for area, texts in areas.items():
        write_if_changed(header_folder / f'{area}.h', header(area, texts))

    texts = [text for area in areas.values() for text in area]
    american = [line.split() for _, line in entries(source_folder / 'american.spelling')]
    write_if_changed(language_folder / 'BRITISH' / 'Language.ini', language_file(texts, []))
    write_if_changed(language_folder / 'AMERICAN' / 'Language.ini', language_file(texts, american))


if __name__ == '__main__':
    main(*map(Path, sys.argv[1:]))
