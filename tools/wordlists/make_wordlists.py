#!/usr/bin/env python3
"""Builds the program's French word lists from the Hunspell French dictionary.

Every entry of fr.dic is expanded with the rules of fr.aff; the entries that are not common
words (proper nouns, first names, surnames, symbols and units, prefixes and suffixes, roman
numerals, error forms, particles of names) are left out, and so are the entries, unit names
and participles that filters.py describes; the forms are put in upper case without accents
and kept when they have 2 to 15 letters A to Z. The curated files beside this script add the
game's words that the dictionary lacks (additions.txt), remove the abbreviations, symbols and
English words that its tags let through (exclusions.txt), and name the set-phrase words and
prefixed unit names and participles that are kept (locutions.txt, units.txt,
participles.txt).

Writes mots02a09.txt (words of 2 to 9 letters, by length then by character code) and
mots10.txt to mots15.txt (one length each, sorted), one word per line, CR LF after every line.

  make_wordlists.py [--out DIR]   write the lists (default: resources/wordlists)
  make_wordlists.py --check       regenerate into a temporary folder, compare with the
                                  committed lists, and have hunspell check a sample of forms

The expansion's own tests: python3 -m unittest discover -s tools/wordlists
"""

import argparse
import os
import sys

from hunspell_data import read_aff, read_dic
from expansion import Expander
import filters
import normalise
import output
import verification

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "resources", "wordlists")
HUNSPELL_DIR = "/usr/share/hunspell"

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

    def __init__(self):
        self.listed = {name: read_curated(name)
                       for name in ("locutions.txt", "units.txt", "participles.txt")}
        self.found = {name: set() for name in self.listed}

    def keeps(self, name, form):
        word = normalise.to_game_word(form)
        if word in self.listed[name]:
            self.found[name].add(word)
            return True
        return False

    def check(self):
        """Stops when a curated file names a word that the dictionary does not give."""
        for name, listed in self.listed.items():
            missing = sorted(listed - self.found[name])
            if missing:
                sys.exit(f"{name}: not given by the dictionary: {' '.join(missing)}")


def expand_dictionary(aff_path, dic_path):
    """The forms of the common entries (accented, lower case), forbidden forms removed."""
    aff = read_aff(aff_path)
    entries = read_dic(dic_path, aff)
    # A prefix that adds a character no kept word may hold (the elisions l', qu' ...) can
    # only give forms that are dropped, so it is not applied at all.
    with_units = Expander(aff, skip_prefix=lambda rule: not normalise.is_lower_word(rule.add))
    expander = Expander(aff, skip_prefix=lambda rule: not normalise.is_lower_word(rule.add)
                        or filters.is_metric_prefix(rule))
    curated = Curated()
    kept, forbidden = set(), set()
    for entry in entries:
        words, banned = expander.forms(entry)
        forbidden |= banned
        if not is_common(entry, aff):
            continue
        if filters.is_set_phrase_only(entry) and not curated.keeps("locutions.txt", entry.word):
            continue
        words -= {w for w in filters.agreed_participles(entry, aff)
                  if not curated.keeps("participles.txt", w)}
        if filters.has_metric_prefixes(entry, aff):
            prefixed, banned = with_units.forms(entry)
            forbidden |= banned
            words |= {w for w in prefixed if curated.keeps("units.txt", w)}
        kept.update(w for w in words if normalise.is_lower_word(w))
    curated.check()
    return kept - forbidden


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


def build_lists(out_dir):
    forms = expand_dictionary(os.path.join(HUNSPELL_DIR, "fr.aff"),
                              os.path.join(HUNSPELL_DIR, "fr.dic"))
    words = {normalise.to_game_word(w) for w in forms}
    words = {w for w in words if normalise.is_game_word(w)}
    words = (words | read_curated("additions.txt")) - read_curated("exclusions.txt")
    output.write_lists(words, out_dir)
    return forms


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder of the generated lists")
    parser.add_argument("--check", action="store_true",
                        help="verify the lists in --out instead of writing them")
    args = parser.parse_args()
    if args.check:
        return verification.check(args.out, build_lists, os.path.join(HUNSPELL_DIR, "fr"))
    os.makedirs(args.out, exist_ok=True)
    build_lists(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
