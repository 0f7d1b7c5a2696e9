"""The entries and forms of fr.dic that are not words a player may lay, told apart by their tags.

- Entries that the dictionary gives only inside set phrases (every part of speech a "loc."
  tag): mostly Latin and foreign fragments (ipso facto, in vitro, a fortiori); the French
  words among them are named in locutions.txt and kept.
- Unit names built with a metric prefix (kilo-, milli-, yocto- ...): only those named in
  units.txt, the ones that ordinary dictionaries list, are kept.
- The feminine and plural past participles of verbs that take no direct object, are not
  pronominal and are conjugated with avoir (hâblées, buguée, toussée): their participle
  never agrees.
- The plurals of the names of Greek letters (alphas, xis), which are invariable: the
  dictionary gives each name twice, once invariable and once with a plural.
- The forms that defective verbs lack (orrai and oyait of ouïr, the conjugation of
  malfaire): defectives.txt names the forms that each of them keeps.
- The conjugated forms of -eler and -eter verbs that only the 1990 spelling reform writes
  (volèterait, chancèlent): forms that the dictionary's classical variant gives with the
  l or t doubled (volletterait, chancellent) and not as they are.
- The verbs that no other word list knows: rare verbs, each with some thirty forms, whose
  infinitive none of the sources of sources.py gives.

The form filters let through a form that a general dictionary spells so (sources.py): a
participle, a defective verb's form or an -eler verb's form written there is a word.
"""

import re

METRIC_PREFIXES = {"yotta", "zetta", "exa", "peta", "péta", "téra", "giga", "méga", "kilo",
                   "hecto", "déca", "déci", "centi", "milli", "micro", "nano", "pico", "femto",
                   "atto", "zepto", "yocto"}
VERB_TAG = re.compile(r"po:v(\d.{8,})")
# The Greek letter names whose plural the dictionary gives. "delta" is left out: the same
# entry is the delta of a river, which takes the plural.
GREEK_LETTERS = {"alpha", "bêta", "gamma", "digamma", "epsilon", "zêta", "dzêta", "êta", "thêta",
                 "iota", "kappa", "lambda", "mu", "nu", "xi", "ksi", "omicron", "pi", "sampi",
                 "sigma", "tau", "upsilon", "phi", "chi", "khi", "psi", "oméga"}
ELER_ETER = re.compile(r"e[lt]er$")


def parts_of_speech(entry):
    return [t for t in entry.tags if t.startswith("po:")]


def is_set_phrase_only(entry):
    """True when every part of speech of the entry is a locution's ("po:loc.adv" ...).

    "po:mg" (a word-class marker that several locution entries carry) does not count."""
    parts = [t for t in parts_of_speech(entry) if t != "po:mg"]
    return bool(parts) and all(t.startswith("po:loc") for t in parts)


def is_metric_prefix(rule):
    return rule.is_prefix and rule.add in METRIC_PREFIXES


def has_metric_prefixes(entry, aff):
    return any(is_metric_prefix(r) for f in entry.flags for r in aff.prefixes.get(f, ()))


def participle_never_agrees(entry):
    """True for a verb entry without a direct object, pronominal use or the auxiliary être.

    The verb tag reads, after "po:v" and the group: [1] "e" for a verb of state, [3] "t" for
    a direct object, [5] "p", "q", "r" or "x" for pronominal uses, [7] "e" for être."""
    for tag in entry.tags:
        match = VERB_TAG.fullmatch(tag)
        if match:
            t = match.group(1)
            return not (t[1] == "e" or t[3] == "t" or t[5] != "_" or t[7] == "e")
    return False


def is_verb(entry):
    return any(VERB_TAG.fullmatch(t) for t in entry.tags)


def is_infinitive_only(entry):
    """True for a verb that the dictionary gives without its conjugation."""
    return is_verb(entry) and bool({"po:infi", "is:infi"} & set(entry.tags))


def suffix_forms(entry, aff):
    """(form, rule) for every suffix rule of the entry's flags that applies to its stem."""
    for flag in sorted(entry.flags):
        for rule in aff.suffixes.get(flag, ()):
            if rule.applies(entry.word, aff.fullstrip):
                yield rule.apply(entry.word), rule


def is_agreed_participle(rule):
    return "po:ppas" in rule.morph and ("is:fem" in rule.morph or "is:pl" in rule.morph)


def agreed_participles(entry, aff):
    """Forms of the entry that are only a feminine or plural past participle that cannot be.

    A form that another rule of the entry also gives (the second group's "aboutis", also a
    present tense) stays."""
    if not participle_never_agrees(entry):
        return set()
    agreed, other = set(), {entry.word}
    for form, rule in suffix_forms(entry, aff):
        (agreed if is_agreed_participle(rule) else other).add(form)
    return agreed - other


def greek_letter_plurals(entry, forms):
    """The plurals among the forms of a Greek letter's name given as a plain noun.

    Entries that are also adjectives (bêta, lambda) keep theirs."""
    if entry.word in GREEK_LETTERS and parts_of_speech(entry) == ["po:nom"]:
        return {f for f in forms if f != entry.word}
    return set()


def lacking_forms(entry, aff, kept_features, dropped_stems=()):
    """Forms of a defective verb's entry that it does not have.

    `kept_features` lists the forms that the verb has, each as a set of the morphological
    fields that a rule must carry ({"ipre", "3sg"}: the third person singular of the present;
    {"infi"}: the infinitive); a form that begins with one of `dropped_stems` goes all the
    same (the future décherrai beside déchoirai); a form that a kept rule also gives stays."""
    kept, lacking = set(), set()
    for form, rule in suffix_forms(entry, aff):
        fields = {m[3:].rstrip("!") for m in rule.morph if m.startswith("po:")}
        has_it = any(f <= fields for f in kept_features) and not form.startswith(
            tuple(dropped_stems))
        (kept if has_it else lacking).add(form)
    if {"infi"} not in kept_features:
        lacking.add(entry.word)
    return lacking - kept


def reform_only_conjugation(entry, forms, classical_words, to_game_word):
    """Forms of an -eler or -eter verb that the classical spelling writes with a double l or t.

    `classical_words` holds the game words of the classical variant of the dictionary: a
    form is compared by its game word, so that an accent that the game drops does not count.
    A form goes when the classical variant lacks it but gives it with the consonant doubled
    (CHANCELENT, CHANCELLENT); the infinitive, the participles and the forms of a verb that
    the classical variant does not conjugate stay."""
    if not (is_verb(entry) and ELER_ETER.search(entry.word)):
        return set()
    stem = to_game_word(entry.word[:-2])  # up to the l or t: CHANCEL

    def reformed(word):
        doubled = stem + stem[-1] + word[len(stem):]
        return (word not in classical_words and word.startswith(stem)
                and doubled in classical_words)

    return {f for f in forms if reformed(to_game_word(f))}


def is_unknown_verb(entry, infinitives, to_game_word):
    """True for a verb whose infinitive (as a game word) is not in `infinitives`."""
    return is_verb(entry) and to_game_word(entry.word) not in infinitives
