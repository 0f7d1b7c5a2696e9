#!/usr/bin/env python3
"""Builds the program's French word lists from the Hunspell French dictionary.

Every entry of fr.dic is expanded with the rules of fr.aff; the entries that are not common
words (proper nouns, first names, surnames, symbols and units, prefixes and suffixes, roman
numerals, error forms, particles of names) are left out, and so are the entries, unit names,
participles, plurals of Greek letters, forms of defective verbs and reformed conjugations that
filters.py describes; the forms are put in upper case without accents and kept when they have
2 to 15 letters A to Z. The curated files beside this script add the game's words that the
dictionary lacks (additions.txt), remove the abbreviations, symbols and English words that its
tags let through (exclusions.txt), name the set-phrase words, prefixed unit names and
participles that are kept (locutions.txt, units.txt, participles.txt), the entries written in
capitals that are common words (capitals.txt), the verbs given in the infinitive only that are
conjugated (conjugated.txt) and the forms that defective verbs keep (defectives.txt).

The reformed conjugations of -eler and -eter verbs are found by comparison with the classical
variant of the dictionary, package hunspell-fr-classical, unpacked into a folder of its own
because it cannot be installed beside hunspell-fr-comprehensive. The verbs that no other
French word list knows are left out, and the verbs that Lefff and verbiste know but the
dictionary lacks are added (sources.py). install_sources.sh installs all of them:

  tools/wordlists/install_sources.sh

Writes mots02a09.txt (words of 2 to 9 letters, by length then by character code) and
mots10.txt to mots15.txt (one length each, sorted), one word per line, CR LF after every line.

  make_wordlists.py [--out DIR] [--classical DIR] [--sources DIR]
                                  write the lists (default: resources/wordlists); --classical
                                  names the folder of the classical fr.aff and fr.dic,
                                  --sources the folder of the other word lists
  make_wordlists.py --check       regenerate into a temporary folder, compare with the
                                  committed lists, and have hunspell check a sample of forms

The expansion's own tests: python3 -m unittest discover -s tools/wordlists
"""

import argparse
import dataclasses
import os
import sys

from hunspell_data import read_aff, read_dic
from expansion import Expander
import filters
import normalise
import output
import sources
import verification

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "resources", "wordlists")
HUNSPELL_DIR = "/usr/share/hunspell"
# The classical variant of the same dictionary (package hunspell-fr-classical, which cannot be
# installed beside hunspell-fr-comprehensive): unpacked into a folder of its own.
CLASSICAL_ROOT = "/opt/hunspell-fr-classical"
CLASSICAL_DIR = os.path.join(CLASSICAL_ROOT, "usr", "share", "hunspell")
CLASSICAL_INSTALL = sources.INSTALL
# The flags of fr.aff that conjugate a regular verb of the first group, with its participle.
FIRST_GROUP_FLAGS = frozenset({"a0", "p+"})

# Parts of speech of fr.dic that are not common words.
DROPPED_TAGS = {"po:npr", "po:prn", "po:patr", "po:nbro", "po:pfx", "po:sfx", "po:sign",
                "po:ponc", "po:err", "po:div", "po:loc.patr"}


def is_common(entry, aff):
    """False for entries whose tags or flags mark a name, symbol, unit, affix or error."""
    if DROPPED_TAGS.intersection(entry.tags):
        return False
    # KEEPCASE marks unit symbols and the like; NOSUGGEST marks ordinals written with
    # figures, currency codes and elided error forms.
    return not ({aff.keepcase, aff.nosuggest} & entry.flags)


class Curated:
    """The kept words that the curated files name, and which of them the dictionary gave."""

    NAMES = ("locutions.txt", "units.txt", "participles.txt", "capitals.txt", "conjugated.txt")

    def __init__(self):
        self.listed = {name: read_curated(name) for name in self.NAMES}
        self.found = {name: set() for name in self.listed}
        self.defectives = read_defectives()
        self.defectives_found = set()

    def keeps(self, name, form):
        word = normalise.to_game_word(form)
        if word in self.listed[name]:
            self.found[name].add(word)
            return True
        return False

    def defective(self, entry):
        """(kept features, dropped stems) of a verb named in defectives.txt, or None."""
        if entry.word in self.defectives and filters.is_verb(entry):
            self.defectives_found.add(entry.word)
            return self.defectives[entry.word]
        return None

    def check(self):
        """Stops when a curated file names a word that the dictionary does not give."""
        for name, listed in self.listed.items():
            missing = sorted(listed - self.found[name])
            if missing:
                sys.exit(f"{name}: not given by the dictionary: {' '.join(missing)}")
        missing = sorted(set(self.defectives) - self.defectives_found)
        if missing:
            sys.exit(f"defectives.txt: no such verb in the dictionary: {' '.join(missing)}")


def entry_forms(entry, expander, curated):
    """(entry, forms, forbidden forms, extended): the entry as expanded, before the filters;
    `extended` is True when the forms are not spelt as the dictionary gives them.

    An entry written in capitals is kept, in lower case, when capitals.txt names it; a verb that the dictionary gives in the infinitive
    only is conjugated as a regular verb of the first group when conjugated.txt names it."""
    extended = filters.is_infinitive_only(entry) and curated.keeps("conjugated.txt", entry.word)
    if extended:
        entry = dataclasses.replace(entry, flags=entry.flags | FIRST_GROUP_FLAGS)
    words, banned = expander.forms(entry)
    if not entry.word.islower():
        extended = curated.keeps("capitals.txt", entry.word)
        words = {w.lower() for w in words} if extended else set()
    return entry, words, banned, extended


def named_capital(entry, curated):
    """True for an entry tagged as a place or a name that capitals.txt names: a common noun
    that the dictionary writes with a capital (the wine of Cahors, un cahors)."""
    return (not entry.word.islower() and "po:npr" in entry.tags
            and normalise.to_game_word(entry.word) in curated.listed["capitals.txt"])


def missing_verbs(entries, sources):
    """Entries for the verbs that Lefff conjugates and verbiste lists but the dictionary
    lacks, each given the flags and fields of a dictionary verb of the same verbiste
    conjugation template, so that the dictionary's own rules conjugate it."""
    known = {normalise.to_game_word(e.word) for e in entries if filters.is_verb(e)}
    models = {}
    for entry in entries:
        template = sources.templates.get(entry.word)
        if template and filters.is_verb(entry) and not filters.is_infinitive_only(entry):
            models.setdefault(template, entry)
    added = []
    for infinitive, template in sorted(sources.templates.items()):
        word = normalise.to_game_word(infinitive)
        if (word in sources.lefff_verbs and word not in known and template in models
                and normalise.is_lower_word(infinitive)):
            model = models[template]
            added.append(dataclasses.replace(model, word=infinitive))
    return added


def expand_dictionary(aff_path, dic_path, classical_words, sources):
    """(forms, extended forms): the forms of the common entries (accented, lower case),
    forbidden forms removed, and those of them that the dictionary does not spell so.

    `classical_words`: the game words of the dictionary's classical variant; `sources`: the
    other word lists (sources.Sources)."""
    aff = read_aff(aff_path)
    entries = read_dic(dic_path, aff)
    added = missing_verbs(entries, sources)
    # A prefix that adds a character no kept word may hold (the elisions l', qu' ...) can
    # only give forms that are dropped, so it is not applied at all.
    with_units = Expander(aff, skip_prefix=lambda rule: not normalise.is_lower_word(rule.add))
    expander = Expander(aff, skip_prefix=lambda rule: not normalise.is_lower_word(rule.add)
                        or filters.is_metric_prefix(rule))
    curated = Curated()
    infinitives, vouched = sources.infinitives(), sources.spellings
    kept, forbidden, extensions = set(), set(), set()
    for entry in entries + added:
        entry, words, banned, extended = entry_forms(entry, expander, curated)
        forbidden |= banned
        if not (is_common(entry, aff) or named_capital(entry, curated)):
            continue
        if filters.is_unknown_verb(entry, infinitives, normalise.to_game_word):
            continue
        if extended or entry in added:
            extensions |= words
        if filters.is_set_phrase_only(entry) and not curated.keeps("locutions.txt", entry.word):
            continue
        words -= {w for w in filters.agreed_participles(entry, aff)
                  if not curated.keeps("participles.txt", w) and w not in vouched}
        words -= filters.greek_letter_plurals(entry, words)
        defective = curated.defective(entry)
        if defective:
            words -= filters.lacking_forms(entry, aff, *defective)
        words -= filters.reform_only_conjugation(entry, words, classical_words,
                                                 normalise.to_game_word) - vouched
        if filters.has_metric_prefixes(entry, aff):
            prefixed, banned = with_units.forms(entry)
            forbidden |= banned
            words |= {w for w in prefixed if curated.keeps("units.txt", w)}
        kept.update(w for w in words if normalise.is_lower_word(w))
    curated.check()
    return kept - forbidden, extensions


def game_words(aff_path, dic_path):
    """Every game word that a dictionary gives (the classical variant's, for comparison)."""
    aff = read_aff(aff_path)
    expander = Expander(aff, skip_prefix=lambda rule: not normalise.is_lower_word(rule.add))
    words = set()
    for entry in read_dic(dic_path, aff):
        words.update(normalise.to_game_word(w) for w in expander.forms(entry)[0])
    return words


def read_curated(name):
    """The words of a curated file: one word and a one-word reason per line."""
    words = set()
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            if len(fields) != 2 or not normalise.is_game_word(fields[0]):
                sys.exit(f"{name}:{number}: expected a word A-Z and a one-word reason")
            words.add(fields[0])
    return words


def read_defectives():
    """{infinitive: (kept features, dropped stems)} from defectives.txt."""
    verbs = {}
    with open(os.path.join(HERE, "defectives.txt"), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            if len(fields) < 2 or not normalise.is_lower_word(fields[0]):
                sys.exit(f"defectives.txt:{number}: expected an infinitive and its forms")
            kept = [set(item.split("+")) for item in fields[1:] if not item.startswith("-")]
            dropped = tuple(item[1:] for item in fields[1:] if item.startswith("-"))
            verbs[fields[0]] = (kept, dropped)
    return verbs


def classical_game_words(folder):
    aff, dic = (os.path.join(folder, "fr" + ext) for ext in (".aff", ".dic"))
    if not (os.path.exists(aff) and os.path.exists(dic)):
        sys.exit(f"{folder}: no fr.aff and fr.dic of hunspell-fr-classical; install them with\n"
                 f"  {CLASSICAL_INSTALL}")
    return game_words(aff, dic)


def build_lists(out_dir, classical_dir=CLASSICAL_DIR, sources_dir=sources.DEFAULT_ROOT):
    """Writes the lists; returns the forms that hunspell must accept: the dictionary's own."""
    try:
        other_lists = sources.read_sources(sources_dir)
    except FileNotFoundError as error:
        sys.exit(str(error))
    forms, extensions = expand_dictionary(os.path.join(HUNSPELL_DIR, "fr.aff"),
                                          os.path.join(HUNSPELL_DIR, "fr.dic"),
                                          classical_game_words(classical_dir), other_lists)
    words = {normalise.to_game_word(w) for w in forms}
    words = {w for w in words if normalise.is_game_word(w)}
    words = (words | read_curated("additions.txt")) - read_curated("exclusions.txt")
    output.write_lists(words, out_dir)
    return forms - extensions


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder of the generated lists")
    parser.add_argument("--check", action="store_true",
                        help="verify the lists in --out instead of writing them")
    parser.add_argument("--classical", default=CLASSICAL_DIR,
                        help="folder of the fr.aff and fr.dic of hunspell-fr-classical")
    parser.add_argument("--sources", default=sources.DEFAULT_ROOT,
                        help="folder where install_sources.sh put the other word lists")
    args = parser.parse_args()

    def build(folder):
        return build_lists(folder, args.classical, args.sources)

    if args.check:
        return verification.check(args.out, build, os.path.join(HUNSPELL_DIR, "fr"))
    os.makedirs(args.out, exist_ok=True)
    build(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
