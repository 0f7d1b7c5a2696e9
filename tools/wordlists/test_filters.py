"""Tests of the entry and form filters on a small dictionary.

Run with: python3 -m unittest discover tools/wordlists
"""

import os
import shutil
import tempfile
import unittest

import filters
from hunspell_data import read_aff, read_dic

# A participle rule with the morphological fields of fr.aff, a present tense that gives the
# same form as the masculine plural participle of the second group, and metric prefixes.
AFFIXES = """SET UTF-8
FLAG long

SFX p+ Y 8
SFX p+ er é er po:ppas is:mas is:sg
SFX p+ er és er po:ppas is:mas is:pl
SFX p+ er ée er po:ppas is:fem is:sg
SFX p+ er ées er po:ppas is:fem is:pl
SFX p+ ir i ir po:ppas is:mas is:sg
SFX p+ ir is ir po:ppas is:mas is:pl
SFX p+ ir ie ir po:ppas is:fem is:sg
SFX p+ ir ies ir po:ppas is:fem is:pl

SFX Pr Y 1
SFX Pr ir is ir po:ipre po:1sg

PFX Um Y 3
PFX Um 0 0 .
PFX Um 0 kilo .
PFX Um 0 l' [aeiou]
"""
WORDS = """7
buguer/p+ po:v1_i_____a
aimer/p+ po:v1_it_q_zz
arriver/p+ po:v1_i____e_
aboutir/p+Pr po:v2_i_n___a
mètre/Um po:nom is:mas
ipso po:loc.adv
afin po:mg po:loc.prepv po:loc.cj
"""


class FiltersTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        base = os.path.join(folder, "t")
        for ext, text in ((".aff", AFFIXES), (".dic", WORDS)):
            with open(base + ext, "w", encoding="utf-8") as f:
                f.write(text)
        self.aff = read_aff(base + ".aff")
        self.entries = {e.word: e for e in read_dic(base + ".dic", self.aff)}

    def test_agreed_participles_go_only_where_the_participle_never_agrees(self):
        cases = {
            "buguer": {"buguée", "bugués", "buguées"},  # no object, avoir
            "aimer": set(),  # direct object
            "arriver": set(),  # être
            "aboutir": {"aboutie", "abouties"},  # "aboutis" is also a present tense
            "mètre": set(),  # not a verb
        }
        for word, expected in cases.items():
            with self.subTest(word=word):
                self.assertEqual(filters.agreed_participles(self.entries[word], self.aff),
                                 expected)

    def test_set_phrase_entries_are_those_with_locution_tags_only(self):
        self.assertTrue(filters.is_set_phrase_only(self.entries["ipso"]))
        self.assertTrue(filters.is_set_phrase_only(self.entries["afin"]))
        self.assertFalse(filters.is_set_phrase_only(self.entries["mètre"]))
        self.assertFalse(filters.is_set_phrase_only(self.entries["aimer"]))

    def test_metric_prefixes_are_told_from_other_prefixes(self):
        rules = {r.add: r for r in self.aff.prefixes["Um"]}
        self.assertTrue(filters.is_metric_prefix(rules["kilo"]))
        self.assertFalse(filters.is_metric_prefix(rules[""]))
        self.assertFalse(filters.is_metric_prefix(rules["l'"]))
        self.assertTrue(filters.has_metric_prefixes(self.entries["mètre"], self.aff))
        self.assertFalse(filters.has_metric_prefixes(self.entries["aimer"], self.aff))


if __name__ == "__main__":
    unittest.main()
