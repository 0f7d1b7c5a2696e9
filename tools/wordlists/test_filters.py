"""Tests of the entry and form filters on a small dictionary.

Run with: python3 -m unittest discover tools/wordlists
"""

import os
import shutil
import tempfile
import unittest

import filters
import make_wordlists
import normalise
import sources
from expansion import Expander
from hunspell_data import read_aff, read_dic

# A participle rule with the morphological fields of fr.aff, a present tense that gives the
# same form as the masculine plural participle of the second group, metric prefixes, a
# defective verb's conjugation with two futures, plurals of nouns and -eler verbs in both
# spellings (classical "chancelle", reformed "chancèle").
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

SFX dX Y 8
SFX dX oir oir oir po:infi
SFX dX oir u oir po:ppas is:mas is:sg
SFX dX oir ois oir po:ipre po:1sg po:2sg
SFX dX oir oit oir po:ipre po:3sg
SFX dX oir oyait oir po:iimp po:3sg
SFX dX oir oira oir po:ifut po:3sg
SFX dX oir erra oir po:ifut po:3sg
SFX dX oir ois oir po:impe po:2sg

SFX S. Y 1
SFX S. 0 s .

SFX a0 Y 2
SFX a0 er e er po:ipre po:3sg
SFX a0 er ons er po:ipre po:1pl

SFX cL Y 3
SFX cL er ons er po:ipre po:1pl
SFX cL eler elle eler po:ipre po:3sg
SFX cL eler èle eler po:ipre po:3sg
"""
WORDS = """17
Hun/S. po:nom is:mas
Paris/S. po:nom is:mas
buguer/p+ po:v1_i_____a
aimer/p+ po:v1_it_q_zz
arriver/p+ po:v1_i____e_
aboutir/p+Pr po:v2_i_n___a
mètre/Um po:nom is:mas
ipso po:loc.adv
afin po:mg po:loc.prepv po:loc.cj
déchoir/dX po:v3_i_____a
xi/S. po:nom is:mas
bêta/S. po:nom po:adj is:mas
delta/S. po:nom is:mas
chanceler/cL po:v1_i____zz
aborner po:v1__t___zz po:infi
débéqueter/cL po:v1__t___zz
Cahors po:npr is:epi is:inv
"""


class SmallDictionary(unittest.TestCase):
    def setUp(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        base = os.path.join(folder, "t")
        for ext, text in ((".aff", AFFIXES), (".dic", WORDS)):
            with open(base + ext, "w", encoding="utf-8") as f:
                f.write(text)
        self.aff = read_aff(base + ".aff")
        self.entries = {e.word: e for e in read_dic(base + ".dic", self.aff)}


class FiltersTest(SmallDictionary):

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

    def test_greek_letter_names_lose_their_plural_unless_also_adjectives_or_deltas(self):
        cases = {"xi": {"xis"}, "bêta": set(), "delta": set(), "mètre": set()}
        for word, expected in cases.items():
            with self.subTest(word=word):
                forms = {word, word + "s"}
                self.assertEqual(filters.greek_letter_plurals(self.entries[word], forms),
                                 expected)

    def test_a_defective_verb_keeps_only_the_forms_named(self):
        dechoir = self.entries["déchoir"]
        cases = [
            # kept features, dropped stems, forms lacking
            ([{"infi"}, {"ppas"}, {"ipre"}, {"ifut"}], ("décherr",), {"déchoyait", "décherra"}),
            # "déchois" is both a present and an imperative: the present keeps it
            ([{"infi"}, {"ipre", "3sg"}, {"impe"}], (), {"déchu", "déchoyait", "déchoira",
                                                         "décherra"}),
            ([{"ppas"}], (), {"déchoir", "déchois", "déchoit", "déchoyait", "déchoira",
                              "décherra"}),
        ]
        for kept, dropped, lacking in cases:
            with self.subTest(kept=kept, dropped=dropped):
                self.assertEqual(filters.lacking_forms(dechoir, self.aff, kept, dropped),
                                 lacking)

    def test_reformed_conjugation_goes_only_where_the_classical_spelling_doubles(self):
        classical = {"CHANCELER", "CHANCELONS", "CHANCELLE", "CHANCELLERA"}
        to_game_word = normalise.to_game_word
        cases = [
            # entry, forms, forms that only the reform writes
            ("chanceler", {"chanceler", "chancelons", "chancelle", "chancèle", "chancèlera"},
             {"chancèle", "chancèlera"}),
            # a form that the classical variant lacks but does not double either stays
            ("chanceler", {"chancelant", "chancelons"}, set()),
            # a verb that the classical variant does not conjugate keeps every form
            ("débéqueter", {"débéqueter", "débéquète", "débéquetons"}, set()),
            ("aimer", {"aimèle"}, set()),
        ]
        for word, forms, expected in cases:
            with self.subTest(word=word, forms=forms):
                self.assertEqual(filters.reform_only_conjugation(self.entries[word], forms,
                                                                 classical, to_game_word),
                                 expected)

    def test_a_verb_is_unknown_when_no_list_gives_its_infinitive(self):
        infinitives = {"AIMER", "DEBEQUETER", "METRE", "BUGUEE"}
        to_game_word = normalise.to_game_word
        cases = {"aimer": False, "débéqueter": False, "mètre": False,  # not a verb
                 "buguer": True,  # only a form of it is listed
                 "arriver": True}
        for word, expected in cases.items():
            with self.subTest(word=word):
                self.assertEqual(filters.is_unknown_verb(self.entries[word], infinitives,
                                                         to_game_word), expected)

    def test_infinitive_only_verbs_are_told_from_conjugated_ones_and_nouns(self):
        self.assertTrue(filters.is_infinitive_only(self.entries["aborner"]))
        self.assertFalse(filters.is_infinitive_only(self.entries["aimer"]))
        self.assertFalse(filters.is_infinitive_only(self.entries["mètre"]))


class NamedWords:
    """Stands for the curated files: names the words that they keep."""

    def __init__(self, **files):
        self.files = files

    def keeps(self, name, form):
        return normalise.to_game_word(form) in self.files.get(name, ())


class EntryFormsTest(SmallDictionary):
    def test_named_capitalised_entries_and_infinitives_are_expanded(self):
        expander = Expander(self.aff)
        curated = NamedWords(**{"capitals.txt": {"HUN"}, "conjugated.txt": {"ABORNER"}})
        cases = {
            "Hun": {"hun", "huns"},  # named: lower case, with its plural
            "Paris": set(),  # a capital that no file names
            # conjugated as a regular verb, with its participles
            "aborner": {"aborner", "aborne", "abornons", "aborné", "abornés", "abornée",
                        "abornées"},
        }
        for word, expected in cases.items():
            with self.subTest(word=word):
                entry, forms, _, extended = make_wordlists.entry_forms(self.entries[word],
                                                                       expander, curated)
                self.assertEqual(extended, bool(expected))
                self.assertEqual(forms, expected)
        entry, forms, _, extended = make_wordlists.entry_forms(self.entries["aborner"],
                                                               expander, NamedWords())
        self.assertEqual((forms, extended), ({"aborner"}, False))

    def test_a_place_name_passes_only_when_capitals_txt_names_it(self):
        curated = make_wordlists.Curated.__new__(make_wordlists.Curated)
        for listed, expected in (({"CAHORS"}, True), (set(), False)):
            with self.subTest(listed=listed):
                curated.listed = {"capitals.txt": listed}
                self.assertEqual(make_wordlists.named_capital(self.entries["Cahors"], curated),
                                 expected)
        curated.listed = {"capitals.txt": {"PARIS", "AIMER"}}
        self.assertFalse(make_wordlists.named_capital(self.entries["Paris"], curated))  # a noun
        self.assertFalse(make_wordlists.named_capital(self.entries["aimer"], curated))


class MissingVerbsTest(SmallDictionary):
    def test_verbs_of_lefff_and_verbiste_take_the_flags_of_a_verb_of_their_template(self):
        lists = sources.Sources(
            words={}, lefff_verbs={"ADORER": set(), "BOUGER": set(), "AIMER": set(),
                                  "RALLER": set(), "FINIR": set()},
            templates={"aimer": "aim:er", "adorer": "aim:er", "bouger": "man:ger",
                       "raller": "aim:er", "finir": "fin:ir", "aborner": "aim:er"})
        entries = list(self.entries.values())
        added = {e.word: e for e in make_wordlists.missing_verbs(entries, lists)}
        # bouger: no verb of its template; finir: not a verb of the dictionary but no model
        # either; aimer: already there
        self.assertEqual(sorted(added), ["adorer", "raller"])
        aimer = self.entries["aimer"]
        self.assertEqual((added["adorer"].flags, added["adorer"].tags), (aimer.flags, aimer.tags))
        forms, _ = Expander(self.aff).forms(added["adorer"])
        self.assertEqual(forms, {"adorer", "adoré", "adorés", "adorée", "adorées"})


if __name__ == "__main__":
    unittest.main()
