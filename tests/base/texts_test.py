"""Tests scripts/make_texts.py, and the language files that the build made with it (the folder is the argument)."""

import csv
import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / 'scripts'))
import make_texts  # noqa: E402

LANGUAGES = Path(sys.argv.pop(1))


def read_language(path):
    with path.open(newline='', encoding='ascii') as file:
        return {int(id): wording for id, wording in csv.reader(file)}


class Generator(unittest.TestCase):
    def make(self, **areas):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / 'american.spelling').write_text('colour color\n')
        for area, content in areas.items():
            (folder / f'{area}.txt').write_text(content, encoding='utf-8')
        make_texts.main(folder, folder, folder)
        return folder

    def test_refuses_a_repeat_or_a_bad_line_and_says_where(self):
        for line in ['1 Other text', '1 - text', '2 One text', '2 NoWording', '2 Accent caf\u00e9']:
            with self.subTest(line), self.assertRaisesRegex(SystemExit, r'B\.txt:2'):
                self.make(A='1 One text\n', B=f'# note\n{line}\n')

    def test_makes_typed_constants_and_both_spellings(self):
        folder = self.make(A='1 Plain Colour, "red" colour\n2 Line "%s: %02d%% "\n')

        self.assertIn("FormatId<'s', 'd'> Line", (folder / 'A.h').read_text())
        self.assertEqual(read_language(folder / 'AMERICAN/Language.ini'), {1: 'Color, "red" color', 2: '%s: %02d%% '})


class ShippedLanguages(unittest.TestCase):
    def test_hold_every_text_with_the_placeholders_that_the_code_fills(self):
        areas = make_texts.read_areas(ROOT / 'resources/texts')
        for language in ['BRITISH', 'AMERICAN']:
            shipped = read_language(LANGUAGES / language / 'Language.ini')
            for text in (text for area in areas.values() for text in area):
                self.assertEqual(make_texts.PLACEHOLDER.findall(shipped[text.id]),
                                 make_texts.PLACEHOLDER.findall(text.wording), text)

    def test_hold_every_text_that_the_code_names_by_number(self):
        shipped = read_language(LANGUAGES / 'BRITISH/Language.ini')
        missing = [f'{path}: {id}' for path in (ROOT / 'src').rglob('*') if path.suffix in ('.cpp', '.h')
                   for id in re.findall(r'TextId(?: \w+)?[{(](\d{5})[})]', path.read_text(encoding='utf-8'))
                   if int(id) not in shipped]
        self.assertEqual(missing, [])


if __name__ == '__main__':
    unittest.main()
